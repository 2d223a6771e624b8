/*
 * Lets the user choose one of a product's colours and writes the choice into the offer that was
 * pushed with the screen. Creation goes from offer to product to colour list, then fills the
 * swatches and selects index 0. The index kept by the base screen is turned back into a colour
 * record only in doneClick.
 */
#include "app/views/SelectionColors.h"

#include "app/beans/OfferBean.h"
#include "app/views/SelectionColorsInnerClass0.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/device/Stage.h"

namespace qor::views {

namespace {

using runtime::device::Stage;

QString nameOf(const QVariant& colour)
{
    // A colour without a name gives a null string.
    const QVariant value = runtime::amf::field(colour, QStringLiteral("name"));
    return runtime::amf::isNull(value) || !value.isValid() ? QString() : value.toString();
}

} // namespace

SelectionColors::SelectionColors(QQuickItem* parent)
    : ColorScreen(PictureGroup, parent)
{
    setTitle(Title);
    m_doneButtonWidth = velmora::views::ApplicationManager::isDenseScreen() ? kDenseDoneWidth : kDoneWidth;
}

SelectionColors::~SelectionColors() = default;

QList<SelectionColorsInnerClass0*> SelectionColors::swatches() const
{
    return live(m_swatches);
}

QVariantList SelectionColors::colours() const
{
    return m_colors ? m_colors->source() : QVariantList();
}

void SelectionColors::creationCompleteHandler()
{
    ColorScreen::creationCompleteHandler();
    // m_colors has to be filled before the swatches are made, because colours() and hasColours()
    // answer from it.
    m_offer = runtime::amf::recordOf<beans::OfferBean>(viewData());
    const QObject* product = m_offer ? m_offer->product().data() : nullptr;
    m_colors = runtime::amf::listOf(runtime::amf::field(product, QStringLiteral("modelTypeHasColors")));
    makeSwatches(m_swatches, this);
    updateColumns();
    // Always the first colour, whatever the offer holds.
    if (m_colors && !m_colors->source().isEmpty())
        changeColor(0, nameOf(m_colors->source().constFirst()));
}

void SelectionColors::addedToStage()
{
    Stage::instance().setAspectRatio(Stage::AspectRatio::Landscape);
}

void SelectionColors::doneClick()
{
    // With three colours, indexes 0 to 2 store a record; -1 or 3 stores nothing, yet the view is
    // popped all the same.
    const QVariantList all = colours();
    const int index = selectedColorIndex();
    if (m_offer && index >= 0 && index < all.size())
        m_offer->setSelectedColor(runtime::amf::objectOf(all.at(index)));
    popView();
}

} // namespace qor::views
