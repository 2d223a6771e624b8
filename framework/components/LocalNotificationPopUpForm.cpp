/*
 * Shows a title and a body on an overlay layer and keeps the popup's implicit height in step with
 * its layout. Both text setters announce their change through the one signal contentChanged.
 * Opening and closing go through the once-only guards of the base class, so a tap on the content
 * and a direct close() end in the same single shutdown.
 */
#include "framework/components/LocalNotificationPopUpForm.h"

#include "framework/utils/Utils.h"
#include "runtime/ui/StyleRegistry.h"

namespace velmora::components {

namespace {

constexpr qreal MinimumHeight = 160;

} // namespace

LocalNotificationPopUpForm::LocalNotificationPopUpForm(QQuickItem* parent)
    : OverlayPopUp(parent)
{
    m_labelFontSize = velmora::utils::Utils::incrementFontSize(4);
    setImplicitHeight(MinimumHeight);
}

LocalNotificationPopUpForm::~LocalNotificationPopUpForm() = default;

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
    openOnce(layer);
}

void LocalNotificationPopUpForm::close()
{
    // The popup outlives this call until the event loop deletes it, so a second tap can still
    // arrive; the guard stops it here.
    if (!closeOnce())
        return;
    emit closed();
    deleteLater();
}

void LocalNotificationPopUpForm::content_clickHandler()
{
    close();
}

QUrl LocalNotificationPopUpForm::layoutUrl() const
{
    return runtime::ui::moduleLayoutUrl("com.velmora.components", "LocalNotificationPopUpForm.ui.qml");
}

void LocalNotificationPopUpForm::layoutReady()
{
    if (auto* column = child(QStringLiteral("vGroup")))
        connect(column, &QQuickItem::implicitHeightChanged, this, &LocalNotificationPopUpForm::updateImplicitHeight);
    updateImplicitHeight();
}

void LocalNotificationPopUpForm::updateImplicitHeight()
{
    // A column 90 high gives 160, one 230 high gives 230.
    if (auto* column = child(QStringLiteral("vGroup")))
        setImplicitHeight(qMax(MinimumHeight, column->implicitHeight()));
}

} // namespace velmora::components
