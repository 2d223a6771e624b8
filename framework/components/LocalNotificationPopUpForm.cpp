#include "framework/components/LocalNotificationPopUpForm.h"

#include "framework/utils/Utils.h"
#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/StyleRegistry.h"

namespace velmora::components {

namespace {

constexpr qreal MinimumHeight = 160;

} // namespace

LocalNotificationPopUpForm::LocalNotificationPopUpForm(QQuickItem* parent) : LayoutItem(parent)
{
    m_labelFontSize = velmora::utils::Utils::incrementFontSize(4);
    setImplicitHeight(MinimumHeight);
}

LocalNotificationPopUpForm::~LocalNotificationPopUpForm()
{
    if (m_layer && m_layer->isOpen(this))
        m_layer->close(this);
}

void LocalNotificationPopUpForm::setTitle(const QString& title)
{
    m_title = title;
    emit contentChanged();
}

void LocalNotificationPopUpForm::setBody(const QString& body)
{
    m_body = body;
    emit contentChanged();
}

void LocalNotificationPopUpForm::open(runtime::ui::OverlayLayer* layer)
{
    if (!layer || m_opened)
        return;
    m_opened = true;
    m_layer = layer;
    if (!parent())
        setParent(layer);
    layer->open(this, true);
}

void LocalNotificationPopUpForm::close()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_layer)
        m_layer->close(this);
    emit closed();
    deleteLater();
}

bool LocalNotificationPopUpForm::isOpen() const
{
    return !m_closed && m_layer && m_layer->isOpen(this);
}

void LocalNotificationPopUpForm::content_clickHandler()
{
    close();
}

QUrl LocalNotificationPopUpForm::layoutUrl() const
{
    return QUrl(QStringLiteral("qrc:/framework/components/LocalNotificationPopUpForm.ui.qml"));
}

void LocalNotificationPopUpForm::layoutReady()
{
    if (auto* column = child(QStringLiteral("vGroup")))
        connect(column, &QQuickItem::implicitHeightChanged, this, &LocalNotificationPopUpForm::updateImplicitHeight);
    updateImplicitHeight();
}

void LocalNotificationPopUpForm::updateImplicitHeight()
{
    if (auto* column = child(QStringLiteral("vGroup")))
        setImplicitHeight(qMax(MinimumHeight, column->implicitHeight()));
}

} // namespace velmora::components
