#pragma once

// A row of the customer offers' list: an offer row that knows the screen holding it.

#include "app/renderers/OfferItemRenderer.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class OffersView;

class OffersViewInnerClass0 : public qor::renderers::OfferItemRenderer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
public:
    explicit OffersViewInnerClass0(QQuickItem* parent = nullptr);
    ~OffersViewInnerClass0() override;

    OffersView* outerDocument() const { return m_outerDocument; }
    void setOuterDocument(OffersView* outer) { m_outerDocument = outer; }

private:
    Q_DISABLE_COPY(OffersViewInnerClass0)

    QPointer<OffersView> m_outerDocument;
};

} // namespace qor::views
