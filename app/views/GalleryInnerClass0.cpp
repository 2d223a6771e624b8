/*
 * Builds the gallery's photo cell, which adds only parent-filling to the base renderer's setup.
 */
#include "app/views/GalleryInnerClass0.h"

#include "app/views/Gallery.h"

namespace qor::views {

GalleryInnerClass0::GalleryInnerClass0(QQuickItem* parent)
    : GalleryPhotoItemRenderer(parent)
{
    setFillsParent(true);
}

GalleryInnerClass0::~GalleryInnerClass0() = default;

} // namespace qor::views
