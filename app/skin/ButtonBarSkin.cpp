/*
 * Dresses the tabs of a bar and keeps their height and opacity in step with it. ControlSkin calls
 * hostTaken() for a new host, which subscribes to the bar's properties by name and then runs
 * dressTabs(). That method collects the tabs, creates a skin through one of the three factories
 * where none is present, and pushes the bar's values into it. A change of tab count, enabled state
 * or height style runs it again.
 */
#include "app/skin/ButtonBarSkin.h"

#include "app/skin/ButtonBarButtonSkin.h"
#include "app/skin/ButtonBarSkinInnerClass0.h"
#include "app/skin/ButtonBarSkinInnerClass1.h"
#include "app/skin/ButtonBarSkinInnerClass2.h"
#include "runtime/ui/StyleRegistry.h"

#include <QMetaMethod>
#include <QQmlProperty>

namespace qor::skin {

namespace {

const QString kSelector = QStringLiteral("ButtonBar");
const QString kHeight = QStringLiteral("height");

} // namespace

ButtonBarSkin::ButtonBarSkin(QQuickItem* parent)
    : ControlSkin(parent)
    , firstButton(&ButtonBarSkinInnerClass0::make)
    , middleButton(&ButtonBarSkinInnerClass1::make)
    , lastButton(&ButtonBarSkinInnerClass2::make)
{
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            [this](const QString& selector, const QString& name) {
                if (selector == kSelector && name == kHeight) {
                    emit barHeightChanged();
                    // Tabs hold their own copy of the height, so the signal alone would not reach
                    // them.
                    dressTabs();
                }
            });
}

ButtonBarSkin::~ButtonBarSkin() = default;

int ButtonBarSkin::currentIndex() const
{
    return host() ? host()->property("currentIndex").toInt() : -1;
}

qreal ButtonBarSkin::barHeight() const
{
    return runtime::ui::StyleRegistry::instance().value(kSelector, kHeight).toReal();
}

QString ButtonBarSkin::stateOf(const QQuickItem* host) const
{
    return host->isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void ButtonBarSkin::hostTaken(QQuickItem* host)
{
    // Links to a replaced host must go first, or its signals would still run dressTabs() here.
    for (const auto& connection : std::as_const(m_tabConnections))
        disconnect(connection);
    m_tabConnections.clear();
    const QMetaObject* meta = host->metaObject();
    const auto watch = [&](const char* property, const char* slot) {
        // Properties are looked up at run time, so a host lacking one, or lacking its notify
        // signal, is just not watched. The slot text must match the method signature exactly, as
        // indexOfMethod() searches by it.
        const int index = meta->indexOfProperty(property);
        if (index >= 0 && meta->property(index).hasNotifySignal())
            m_tabConnections.append(connect(host, meta->property(index).notifySignal(), this,
                                            metaObject()->method(metaObject()->indexOfMethod(slot))));
    };
    nameDataGroup();
    watch("count", "dressTabs()");
    watch("enabled", "dressTabs()");
    watch("currentIndex", "currentIndexChanged()");
    // The signals report only later changes, so tabs already in the bar are dressed here.
    dressTabs();
}

// The host still has its content item at this point because replacedDelegates() is empty for the
// bar. A name it already carries is kept.
void ButtonBarSkin::nameDataGroup()
{
    // The bar's content item lays the tabs out: it is the data group.
    auto* group = QQmlProperty::read(host(), QStringLiteral("contentItem")).value<QQuickItem*>();
    if (group && group->objectName().isEmpty())
        group->setObjectName(QStringLiteral("dataGroup"));
}

QList<QQuickItem*> ButtonBarSkin::tabs() const
{
    QList<QQuickItem*> out;
    // An empty list keeps dressTabs() out of its loop, where host() is dereferenced.
    if (!host())
        return out;
    const int count = host()->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem* tab = nullptr;
        QMetaObject::invokeMethod(host(), "itemAt", Q_RETURN_ARG(QQuickItem*, tab), Q_ARG(int, i));
        // The pointer stays null if the call fails or there is no item at i, and that index is
        // skipped.
        if (tab)
            out.append(tab);
    }
    return out;
}

void ButtonBarSkin::dressTabs()
{
    const QList<QQuickItem*> all = tabs();

    for (int i = 0; i < all.size(); ++i) {
        QQuickItem* tab = all.at(i);
        auto* skin = qobject_cast<ButtonBarButtonSkin*>(QQmlProperty::read(tab, "background").value<QQuickItem*>());
        // A tab that already wears a ButtonBarButtonSkin keeps it and only gets the new height and
        // opacity, so repeated calls do not stack skins.
        if (!skin) {
            // With three tabs, indexes 0, 1 and 2 take first, middle and last. A single tab takes
            // first, since i == 0 is tested before the last index.
            const TabFactory factory = i == 0 ? firstButton : i == all.size() - 1 ? lastButton : middleButton;
            skin = factory(tab);
        }
        skin->setBarHeight(barHeight());
        skin->setBarOpacity(host()->isEnabled() ? 1.0 : DisabledOpacity);
    }
}

} // namespace qor::skin
