/*
 * Shows a data provider as a list and turns a tap into the next screen. The control is built once
 * from QML when the screen is created, has no visual parent until the first activation, and then
 * slides in. The selection lives only in the control's currentIndex, so a tap writes the index
 * there and reads the item back through it. After one push the screen stops answering taps.
 */
#include "framework/views/ListView.h"

#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableListModel.h"

#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>

namespace velmora::views {

namespace {

int childCount(const QVariant& children)
{
    if (auto list = runtime::amf::listOf(children))
        return list->size();
    if (children.metaType() == QMetaType::fromType<QVariantList>())
        return int(children.toList().size());
    return 0;
}

QVariant onlyChild(const QVariant& children)
{
    if (auto list = runtime::amf::listOf(children))
        return list->at(0);
    return children.toList().value(0);
}

} // namespace

ListView::ListView(QQuickItem* parent)
    : AbstractView(parent)
{
    setDestructionPolicy(DestructionPolicy::Auto);
    // Created once and owned by the screen; a new data provider is put into this same model, which
    // lets listModel stay a constant property.
    m_model = new runtime::collections::ObservableListModel(this);
}

ListView::~ListView()
{
    // The list's bindings read `view` from a context owned by this screen: the list goes first.
    delete m_list.data();
}

void ListView::setDataProvider(const runtime::collections::ListPtr& list)
{
    // Drops the link to the previous list first, otherwise its later changes would still raise
    // listItemsChanged here. On the first call the connection is empty and this does nothing.
    disconnect(m_listChanged);
    m_dataProvider = list;
    m_model->setList(list);
    if (list)
        m_listChanged =
            connect(list->notifier(), &runtime::collections::ListNotifier::changed, this, &ListView::listItemsChanged);
    emit listItemsChanged();
}

void ListView::setLeftListPadding(qreal padding)
{
    m_leftListPadding = padding;
    emit listGeometryChanged();
}

void ListView::setRightListPadding(qreal padding)
{
    m_rightListPadding = padding;
    emit listGeometryChanged();
}

void ListView::setUserVirtualLayout(bool on)
{
    m_userVirtualLayout = on;
    emit listGeometryChanged();
}

QObject* ListView::listModel() const
{
    return m_model;
}

QVariant ListView::selectedItem() const
{
    const int index = selectedIndex();
    return m_dataProvider && index >= 0 && index < m_dataProvider->size() ? m_dataProvider->at(index) : QVariant();
}

int ListView::selectedIndex() const
{
    return m_list ? m_list->property("currentIndex").toInt() : -1;
}

void ListView::setSelectedIndex(int index)
{
    // Without a control the index is dropped, not kept for later; selectedIndex then still answers
    // -1.
    if (m_list)
        m_list->setProperty("currentIndex", index);
}

QQuickItem* ListView::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    if (!m_itemRenderer || !m_dataProvider || !cell || index < 0 || index >= m_dataProvider->size())
        return nullptr;
    return replaceCellRow(cell, [&] { return m_itemRenderer(m_dataProvider->at(index), cell); });
}

QString ListView::labelOf(int index) const
{
    if (!m_dataProvider || index < 0 || index >= m_dataProvider->size())
        return {};
    const QVariant item = m_dataProvider->at(index);
    for (const auto* name : {"label", "name"}) {
        const QVariant value = runtime::amf::field(item, QString::fromLatin1(name));
        if (value.isValid() && !runtime::amf::isNull(value))
            return value.toString();
    }
    return item.toString();
}

void ListView::list_clickHandler(int index)
{
    // The selection has to come first, because mouseClickEvent learns the tapped row only from
    // currentIndex.
    setSelectedIndex(index);
    mouseClickEvent();
}

void ListView::mouseClickEvent()
{
    if (!m_listening)
        return;
    const QVariant item = selectedItem();
    // Nothing is pushed without nextView, even when nextNextView is set, and the screen keeps
    // listening.
    if (!item.isValid() || m_nextView.isNull())
        return;
    const QVariant children = runtime::amf::field(item, QStringLiteral("children"));
    // With nextNextView set, an item with 1 child opens that child directly; an item with 0 or 3
    // children, or any item when nextNextView is null, is passed whole to nextView.
    if (childCount(children) == 1 && !m_nextNextView.isNull())
        pushView(m_nextNextView, onlyChild(children));
    else
        pushView(m_nextView, item);
    m_listening = false;
}

void ListView::onCreationComplete()
{
    makeList();
    AbstractView::onCreationComplete();
}

void ListView::makeList()
{
    if (m_listMade)
        return;
    // Set before the attempt, so a failed load is not tried again; m_list and m_moveEffect then
    // stay null.
    m_listMade = true;
    auto* context = new QQmlContext(runtime::ui::sharedEngine()->rootContext(), this);
    QQmlComponent component(
        runtime::ui::sharedEngine(),
        runtime::ui::moduleLayoutUrl(QStringLiteral("com.velmora.views"), QStringLiteral("ListView.ui.qml")),
        QQmlComponent::PreferSynchronous);
    auto* list = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("view"), QVariant::fromValue<QObject*>(this)}}, context));
    if (!list) {
        qWarning("List of %s failed: %s", qPrintable(viewClassName()), qPrintable(component.errorString()));
        return;
    }
    list->setParent(this);
    m_list = list;
    m_moveEffect = new QPropertyAnimation(list, "y", this);
    m_moveEffect->setDuration(kSlideDuration);
    m_moveEffect->setEasingCurve(QEasingCurve::OutCubic);
}

void ListView::onFirstActivation()
{
    AbstractView::onFirstActivation();
    // Also shields listCreationComplete, which uses m_list and m_moveEffect unchecked.
    if (!m_list)
        return;
    m_list->setParentItem(this);
    listCreationComplete();
}

void ListView::listCreationComplete()
{
    // Three items give an offset of 300, so the list moves from y = -300 to 0 within 500 ms; a
    // null or empty provider gives 0 and no movement. iOS 7 and later start at -50 whatever the
    // count.
    const int offset = m_dataProvider ? m_dataProvider->size() * kSlideOffsetPerItem : 0;
    m_list->setHeight(height());
    const qreal start = ApplicationManager::isIOS7OrLater() ? kIOS7SlideStart : -offset;
    m_list->setY(start);
    m_moveEffect->stop();
    m_moveEffect->setStartValue(start);
    m_moveEffect->setEndValue(0.0);
    m_moveEffect->start();
}

void ListView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    if (m_list)
        m_list->setHeight(newGeometry.height());
}

} // namespace velmora::views
