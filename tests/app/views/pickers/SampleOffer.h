#pragma once

// An offer on a product of the sample catalogue, as the configurator holds it: the product comes from a decoded
// copy of the sample's model-type details (the app's own records, not the server's), with its colours set from the
// model type's as the product list sets them.
//
//   loadCatalogue(*m_server);                       // the catalogue's lists (accessory groups) in the data model
//   const auto details = detailsCopy(*m_server, 1);  // the first model type of category 1
//   const auto offer = offerOn(details);             // on its first product
//   m_h = appHarness();                              // in place of the fixture's plain harness
//   m_h->push(ViewClass::named("AddAccessory"), wrapped(offer));

#include "app/Main.h"
#include "app/beans/AllDataBean.h"
#include "app/beans/ModelTypeBean.h"
#include "app/beans/OfferBean.h"
#include "app/beans/ProductBean.h"
#include "app/model/DataModel.h"
#include "runtime/amf/Codec.h"
#include "server/SampleCatalogue.h"
#include "server/SampleStore.h"
#include "tests/support/SampleServerFixture.h"
#include "tests/support/ScreenHarness.h"

#include <memory>

namespace qor::testsupport {

// The app (qor::Main: its screen registry, styles and action bar with the back and home buttons) on an offscreen
// window of that size, started on a placeholder named "FirstScreen".
inline std::unique_ptr<ScreenHarness> appHarness(QSize size = {480, 800})
{
    auto* main = new qor::Main;
    auto harness = std::make_unique<ScreenHarness>(size, main);
    main->setFirstView(runtime::ui::ViewClass::named(QStringLiteral("FirstScreen")));
    harness->start();
    return harness;
}

inline QVariant decodedCopy(const runtime::amf::ObjectPtr& object)
{
    return runtime::amf::decode(runtime::amf::encode(runtime::amf::wrap(object))).value;
}

inline void loadCatalogue(SampleServerFixture& server)
{
    const QVariant copy = decodedCopy(qSharedPointerCast<QObject>(server.store().catalogue().allData()));
    model::DataModel::instance().setDataList(runtime::amf::objectOf(copy));
}

inline QSharedPointer<beans::ModelTypeBean> detailsCopy(SampleServerFixture& server, int category)
{
    auto& catalogue = server.store().catalogue();
    for (int id : catalogue.modelTypeIds()) {
        const auto details = catalogue.modelTypeDetails(id);
        if (details && int(details->categoryId()) == category)
            return runtime::amf::recordOf<beans::ModelTypeBean>(decodedCopy(qSharedPointerCast<QObject>(details)));
    }
    return {};
}

inline QSharedPointer<beans::ProductBean> productOf(const QSharedPointer<beans::ModelTypeBean>& details, int index = 0)
{
    const auto products = details ? details->childNodes() : runtime::amf::ListPtr();
    if (!products || index >= products->sourceSize())
        return {};
    auto product = runtime::amf::recordOf<beans::ProductBean>(products->source().at(index));
    if (product)
        product->setModelTypeHasColors(details->modelHasColors());
    return product;
}

inline QSharedPointer<beans::OfferBean> offerOn(const QSharedPointer<beans::ProductBean>& product)
{
    QSharedPointer<beans::OfferBean> offer(new beans::OfferBean);
    offer->setProduct(product);
    return offer;
}

inline QSharedPointer<beans::OfferBean> offerOn(const QSharedPointer<beans::ModelTypeBean>& details)
{
    return offerOn(productOf(details));
}

inline QVariant wrapped(const QSharedPointer<beans::OfferBean>& offer)
{
    return runtime::amf::wrap(qSharedPointerCast<QObject>(offer));
}

} // namespace qor::testsupport
