/*
 * Shows one gallery picture with its position label and turns a long press into an offer to save
 * it. Pressing starts a one-shot timer; if it runs out, a pop-up asks the question, and its answer
 * comes back to savePicture(). The timers come from one shared kind, which is also what an
 * override replaces.
 */
#include "app/renderers/GalleryPhotoItemRenderer.h"

#include "app/Component/SavingPicture.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/ApplicationManager.h"

namespace qor::renderers {

namespace {

using runtime::ui::OneShotTimer;
using velmora::utils::CacheManager;
using velmora::views::ApplicationManager;

runtime::ui::OneShotTimerKind& holdTimers()
{
    // Created on first use and shared by the cells and HoldTimerOverride, so an override reaches
    // the same kind that the constructor asks for its timer.
    static runtime::ui::OneShotTimerKind kind;
    return kind;
}

} // namespace

GalleryPhotoItemRenderer::HoldTimerOverride::HoldTimerOverride(OneShotTimer::Factory factory)
    : Override(holdTimers(), std::move(factory))
{
}

QString GalleryPhotoItemRenderer::positionText(int index, int count)
{
    return QString::number(index + 1) + QStringLiteral(" of ") + QString::number(count);
}

GalleryPhotoItemRenderer::GalleryPhotoItemRenderer(QQuickItem* parent)
    : LayoutItem(parent)
{
    m_holdTimer = holdTimers().create(this);
    connect(m_holdTimer, &OneShotTimer::timeout, this, &GalleryPhotoItemRenderer::holdTimer_timerHandler);
}

GalleryPhotoItemRenderer::~GalleryPhotoItemRenderer()
{
    stopHold();
}

void GalleryPhotoItemRenderer::layoutReady()
{
    showPicture();
}

void GalleryPhotoItemRenderer::setDataProviderOfImages(const runtime::amf::ListPtr& pictures)
{
    // Call this before setData(): the label is worked out there from the list's size and is not
    // recomputed when the list changes.
    m_dataProviderOfImages = pictures;
}

void GalleryPhotoItemRenderer::setData(int index, const QVariant& item)
{
    m_index = index;
    m_data = item;
    const int count = m_dataProviderOfImages ? m_dataProviderOfImages->size() : 0;
    // Index 2 in a list of 12 gives "3 of 12"; a negative index, one past the end or a missing
    // list gives an empty label.
    m_numberOfPhotosText = index >= 0 && index < count ? positionText(index, count) : QString();
    emit dataChanged();
    showPicture();
}

void GalleryPhotoItemRenderer::setPhotoSize(qreal width, qreal height)
{
    if (width == m_widthPhoto && height == m_heigthPhoto)
        return;
    m_widthPhoto = width;
    m_heigthPhoto = height;
    emit photoSizeChanged();
}

void GalleryPhotoItemRenderer::showPicture()
{
    QQuickItem* icon = child(QStringLiteral("itemIcon"));
    // setData() may come before the layout has its icon. The stored item is then drawn when
    // layoutReady() calls this method again.
    if (!icon)
        return;
    auto& cache = CacheManager::instance();
    if (const auto bytes = runtime::amf::bytesOf(m_data))
        cache.loadFromCache(bytes, icon, PictureGroup);
    else
        cache.clearPicture(icon);
}

void GalleryPhotoItemRenderer::itemIcon_mouseDownHandler()
{
    m_holdTimer->start(HoldDuration);
}

void GalleryPhotoItemRenderer::itemIcon_mouseUpHandler(bool onCell)
{
    if (onCell)
        stopHold();
}

void GalleryPhotoItemRenderer::stopHold()
{
    if (m_holdTimer)
        m_holdTimer->stop();
}

void GalleryPhotoItemRenderer::holdTimer_timerHandler()
{
    stopHold();
    ApplicationManager::ShowPopUp(
        this, [this](bool commit) { savePicture(commit); }, SaveQuestion, true);
}

void GalleryPhotoItemRenderer::savePicture(bool commit)
{
    if (!commit)
        return;
    if (QQuickItem* icon = child(QStringLiteral("itemIcon")))
        new Component::SavingPicture(icon, this);
}

} // namespace qor::renderers
