/*
 * Shows one photo with its position and turns a long hold into a question whether to save it.
 * setData() and layoutReady() both end in showPicture(), so the picture is loaded whichever comes
 * last. The hold runs from the finger down through the timer to the popup, whose answer arrives in
 * savePicture().
 */
#include "app/views/ViewPhotosInnerClass0.h"

#include "app/Component/SavingPicture.h"
#include "app/beans/BeanValues.h"
#include "app/views/UsedView.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"

namespace qor::views {

namespace {

using runtime::ui::OneShotTimer;
using velmora::components::LazyImage;
using velmora::views::ApplicationManager;

// One kind shared by all tiles and made at first use. A tile takes its timer from it in the
// constructor, so an override has to exist before the tile does.
runtime::ui::OneShotTimerKind& holdTimers()
{
    static runtime::ui::OneShotTimerKind kind;
    return kind;
}

} // namespace

ViewPhotosInnerClass0::HoldTimerOverride::HoldTimerOverride(OneShotTimer::Factory factory)
    : Override(holdTimers(), std::move(factory))
{
}

QString ViewPhotosInnerClass0::positionText(int index, int count)
{
    return QString::number(index + 1) + QStringLiteral(" of ") + QString::number(count);
}

ViewPhotosInnerClass0::ViewPhotosInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
{
    m_holdTimer = holdTimers().create(this);
    connect(m_holdTimer, &OneShotTimer::timeout, this, &ViewPhotosInnerClass0::holdTimer_timerHandler);
}

ViewPhotosInnerClass0::~ViewPhotosInnerClass0()
{
    stopHold();
}

void ViewPhotosInnerClass0::layoutReady()
{
    if (QQuickItem* holder = child(QStringLiteral("imageHolder"))) {
        m_image = new LazyImage(holder);
        m_image->setObjectName(QStringLiteral("lazyImageClass"));
    }
    showPicture();
}

void ViewPhotosInnerClass0::setData(int index, int count, const QVariant& photo)
{
    // Kept even when there is no picture element yet, because layoutReady() reads it later.
    m_photo = photo;
    // Every tile says where it stands, with a picture or without.
    m_numberOfPhotosText = index >= 0 && index < count ? positionText(index, count) : QString();
    emit dataChanged();
    showPicture();
}

void ViewPhotosInnerClass0::showPicture()
{
    if (!m_image)
        return;
    const QString url = beans::textOf(runtime::amf::field(m_photo, QStringLiteral("iconUrl")));
    // An empty address shows no picture.
    m_image->loadImage(url, UsedView::PhotosGroup, UsedView::PictureFolder);
}

void ViewPhotosInnerClass0::lazyImageClass_mouseDownHandler()
{
    // A picture that shows "Tap To Refresh" is retried by its tap, not saved.
    if (m_image && m_image->isFailed())
        return;
    m_holdTimer->start(HoldDuration);
}

void ViewPhotosInnerClass0::lazyImageClass_mouseUpHandler()
{
    stopHold();
}

void ViewPhotosInnerClass0::stopHold()
{
    if (m_holdTimer)
        m_holdTimer->stop();
}

void ViewPhotosInnerClass0::endLoad()
{
    // The empty address takes the place of the load under way; a picture that has finished loading
    // is left alone.
    if (m_image && m_image->isLoading())
        m_image->loadImage(QString());
}

void ViewPhotosInnerClass0::holdTimer_timerHandler()
{
    stopHold();
    ApplicationManager::ShowPopUp(
        this, [this](bool commit) { savePicture(commit); }, SaveQuestion, true);
}

void ViewPhotosInnerClass0::savePicture(bool commit)
{
    // The answer comes some time after the question, and the picture element may have been deleted
    // by then, which the QPointer shows as null.
    if (commit && m_image)
        new Component::SavingPicture(m_image->bitmapImage(), this);
}

} // namespace qor::views
