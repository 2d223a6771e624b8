/*
 * Shows an offer's number, product and date, and opens its printable page when tapped. The
 * constructor chooses the arrow's name, which layoutReady() later uses to load the picture.
 * setOffer() keeps the whole record beside the label texts, because the tap handler reads the id
 * from that record.
 */
#include "app/renderers/OfferItemRenderer.h"

#include "app/beans/BeanValues.h"
#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "framework/utils/CacheManager.h"
#include "runtime/amf/Value.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/StyleRegistry.h"

#include <QDateTime>

namespace qor::renderers {

namespace {

using model::AssetsModel;
using velmora::utils::CacheManager;

QString textField(const QVariant& record, const char* name)
{
    return beans::textOf(runtime::amf::field(record, QString::fromLatin1(name)));
}

} // namespace

QString OfferItemRenderer::pageAddress(int offerId)
{
    // The parts are joined without a separator, so the base address must already end where
    // PagePath can follow; id 42 makes the address end in "idOffer=42".
    return model::DataModel::baseEndpoint() + PagePath + QString::number(offerId);
}

OfferItemRenderer::OfferItemRenderer(QQuickItem* parent)
    : LayoutItem(parent)
{
    m_arrowName = AssetsModel::variantName(QStringLiteral("arrow"), AssetsModel::VariantRule::SmallOnly);
}

OfferItemRenderer::~OfferItemRenderer() = default;

void OfferItemRenderer::layoutReady()
{
    CacheManager::instance().loadClassFromCache(AssetsModel::picture(m_arrowName), child(QStringLiteral("arrow")),
                                                CacheManager::GlobalGroup);
    const QVariant rowHeight = runtime::ui::StyleRegistry::instance().value(StyleSelector, QStringLiteral("rowHeight"));
    const qreal height = rowHeight.isValid() && rowHeight.toReal() > 0 ? rowHeight.toReal() : kDefaultRowHeight;
    setHeight(height);
    setImplicitHeight(height);
}

void OfferItemRenderer::setOffer(const QVariant& offer)
{
    // Leaving before the first assignment keeps the stored record and the three texts in step:
    // they all still describe the previous offer.
    if (!runtime::amf::objectOf(offer))
        return;
    m_offer = offer;
    m_offerNum = textField(offer, "offerNum");
    m_productName = textField(offer, "productName");
    const QVariant date = runtime::amf::field(offer, QStringLiteral("offerDate"));
    // Only a value that holds a QDateTime is formatted. Null, a missing field or a date sent as
    // text leaves the label empty.
    m_offerDate =
        date.metaType() == QMetaType::fromType<QDateTime>() ? date.toDateTime().toString(DatePattern) : QString();
    emit offerChanged();
}

void OfferItemRenderer::row_clickHandler()
{
    // Before the first accepted offer there is no record to take an id from, so the tap opens
    // nothing.
    if (!runtime::amf::objectOf(m_offer))
        return;
    const int id = beans::toInteger(runtime::amf::field(m_offer, QStringLiteral("id")));
    runtime::services::UrlOpener::instance()->open(pageAddress(id), {}, runtime::services::UrlOpener::webSchemes());
}

} // namespace qor::renderers
