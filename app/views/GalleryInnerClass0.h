#pragma once

// The gallery's own picture cell: a GalleryPhotoItemRenderer that fills its tile of the gallery's tile list.

#include "app/renderers/GalleryPhotoItemRenderer.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Gallery;

class GalleryInnerClass0 : public qor::renderers::GalleryPhotoItemRenderer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Cells are made by their gallery.")
public:
    explicit GalleryInnerClass0(QQuickItem* parent = nullptr);
    ~GalleryInnerClass0() override;

    Gallery* outerDocument() const { return m_outerDocument; }
    void setOuterDocument(Gallery* outer) { m_outerDocument = outer; }

private:
    Q_DISABLE_COPY(GalleryInnerClass0)

    QPointer<Gallery> m_outerDocument;
};

} // namespace qor::views
