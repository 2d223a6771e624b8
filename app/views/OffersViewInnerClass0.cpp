/*
 * Builds a plain offer row whose outer screen stays null until setOuterDocument is called.
 */
#include "app/views/OffersViewInnerClass0.h"

#include "app/views/OffersView.h"

namespace qor::views {

OffersViewInnerClass0::OffersViewInnerClass0(QQuickItem* parent)
    : OfferItemRenderer(parent)
{
}

OffersViewInnerClass0::~OffersViewInnerClass0() = default;

} // namespace qor::views
