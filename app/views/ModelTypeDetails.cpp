/*
 * Loads the record of one model type and makes it the source for the page, its feature screens,
 * sharing and test-drive requests. viewActivateHandler starts the load from the node in the
 * screen's data, and setUpPage stores the record that sharing and the test drive need. The picture
 * runs a path of its own: showModelImage requests it, modelImage_completeHandler takes its size
 * and fitImage works out the size to show. A test drive needs a customer; without one the account
 * screen comes first, and a broadcast event resumes the request with a question.
 */
#include "app/views/ModelTypeDetails.h"

#include "app/beans/CustomerDataBean.h"
#include "app/model/AssetsModel.h"
#include "app/views/EmailData.h"
#include "app/views/ModelTypeShareMenu.h"
#include "framework/events/Broadcaster.h"
#include "framework/model/ServicesModel.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/ViewClass.h"

#include <cmath>
#include <limits>

namespace qor::views {

namespace {

using model::AssetsModel;
using model::DataModel;
using model::ModelTypePtr;
using runtime::amf::GenericObject;
using runtime::amf::ObjectPtr;
using runtime::ui::ViewClass;
using velmora::events::Broadcaster;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::utils::CacheManager;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

const QString kQorService = QStringLiteral("qorService");
const QString kTestDriveOperation = QStringLiteral("requestATestDriveByCustomerId");
const QString kPortrait = QStringLiteral("portrait");

// A record field read as a number; NaN when it is missing or no number.
double numberField(const QVariant& record, const QString& name)
{
    const QVariant value = runtime::amf::field(record, name);
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A null is turned into NaN even where the conversion reports success. NaN equals no number,
    // so a comparison with a missing field is false.
    return ok && !runtime::amf::isNull(value) ? number : std::nan("");
}

// A whole number goes to the server as an integer (an AMF integer when it fits), any other number as it is.
QVariant numberArgument(double value)
{
    // The range is tested before the cast, since converting a double outside the range of int is
    // undefined. So 42.0 becomes the integer 42, while 2.5, 3e9 and NaN stay doubles.
    if (std::isfinite(value) && value == std::trunc(value) && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max())
        return int(value);
    return value;
}

QVariant plainObject(const QList<QPair<QString, QVariant>>& fields)
{
    ObjectPtr object(new GenericObject);
    static_cast<GenericObject*>(object.data())->setFields(fields);
    return runtime::amf::wrap(object);
}

bool isText(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QString>();
}

} // namespace

ModelTypeDetails::ModelTypeDetails(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(DefaultTitle);
    m_homeIconName = AssetsModel::variantName(QStringLiteral("homeIcon"), AssetsModel::VariantRule::ActionBarIcon);
    m_shareIconName = AssetsModel::variantName(QStringLiteral("share"), AssetsModel::VariantRule::ActionBarIcon);
    m_featureFontSize = Utils::incrementFontSize(0);
    m_smallFeatureFontSize = ApplicationManager::isAndroid() && ApplicationManager::isSmallScreen()
                                 ? Utils::decrementFontSize(3)
                                 : m_featureFontSize;
    m_shareFontSize = Utils::decrementFontSize(3);
}

ModelTypeDetails::~ModelTypeDetails() = default;

QUrl ModelTypeDetails::homeIconSource() const
{
    return AssetsModel::picture(m_homeIconName).url();
}

QUrl ModelTypeDetails::shareIconSource() const
{
    return AssetsModel::picture(m_shareIconName).url();
}

void ModelTypeDetails::layoutReady()
{
    AbstractView::layoutReady();
    QList<QQuickItem*> buttons;
    // The order of the names is the order handed to setActionContent; a button the layout lacks is
    // left out.
    for (const auto* name : {"additionalIcon", "homeImage"}) {
        if (auto* button = child(QString::fromLatin1(name)))
            buttons.append(button);
    }
    setActionContent(buttons);
}

void ModelTypeDetails::viewActivateHandler()
{
    AbstractView::viewActivateHandler();
    getModelTypeDetails(viewData());
}

void ModelTypeDetails::getModelTypeDetails(const QVariant& node)
{
    // The callback gets the record, or null, which setUpPage handles. An id or category missing
    // from the node goes in as NaN.
    DataModel::instance().loadModelTypeDetail(numberField(node, QStringLiteral("id")),
                                              numberField(node, QStringLiteral("categoryId")), this,
                                              [this](const ModelTypePtr& details) { setUpPage(details); });
}

// ---- the page

void ModelTypeDetails::setUpPage(const ModelTypePtr& details)
{
    // Hidden before the null test, so a load without a record does not leave the indicator on. The
    // page then keeps what it showed before.
    ApplicationManager::hideBusyIndicator();
    if (!details)
        return;
    ++m_pageSetUps;
    // Set before showModelImage, which takes the icon from it.
    m_modelTypeDetail = details;
    showModelImage();
    setTitle(details->parentName() + QLatin1Char(' ') + details->name());
    m_contentEnabled = true;
    // The category comes from the node the screen was opened with, not from the loaded record. If
    // it is missing, numberField gives NaN and both features are enabled.
    const bool category3 = numberField(viewData(), QStringLiteral("categoryId")) == 3;
    m_videoEnabled = !category3;
    m_accessoriesEnabled = !category3;
    emit pageChanged();
}

void ModelTypeDetails::showModelImage()
{
    QQuickItem* image = child(QStringLiteral("modelImage"));
    if (!image)
        return;
    auto& cache = CacheManager::instance();
    // The old picture goes first, so a record without an icon leaves the image empty.
    cache.clearPicture(image);
    if (m_modelTypeDetail && m_modelTypeDetail->iconModelType())
        cache.loadFromCache(m_modelTypeDetail->iconModelType(), image, PictureGroup);
}

void ModelTypeDetails::modelImage_completeHandler(qreal pictureWidth, qreal pictureHeight)
{
    // The size is kept so that geometryChange can fit the picture again without another load.
    m_pictureSize = QSizeF(pictureWidth, pictureHeight);
    fitImage();
}

void ModelTypeDetails::fitImage()
{
    qreal w = 0;
    qreal h = 0;
    const qreal pw = m_pictureSize.width();
    const qreal ph = m_pictureSize.height();
    if (pw > 0 && ph > 0) {
        // A tall or square picture on a tablet fills the height: 600 by 800 in a screen 1000 high
        // gives 750 by 1000. Otherwise the width is filled: 800 by 600 on a phone 400 wide gives
        // 400 by 300. Without a known size the result is 0 by 0.
        if (ApplicationManager::isTablet() && pw <= ph) {
            h = height();
            w = h * pw / ph;
        } else {
            // A phone, or a picture wider than tall on a tablet: as wide as the screen.
            w = width();
            h = w * ph / pw;
        }
    }
    // qFuzzyCompare is unreliable when one value is 0, so both sides are raised by 1. An unchanged
    // size emits nothing.
    if (qFuzzyCompare(w + 1, m_imageWidth + 1) && qFuzzyCompare(h + 1, m_imageHeight + 1))
        return;
    m_imageWidth = w;
    m_imageHeight = h;
    emit imageFitChanged();
}

void ModelTypeDetails::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        fitImage();
}

void ModelTypeDetails::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    if (!ApplicationManager::isTablet()) {
        // Whatever the new state, the base class is told portrait unless the device is a tablet,
        // and the picture is left alone.
        AbstractView::stateChanged(oldState, kPortrait, recursive);
        return;
    }
    AbstractView::stateChanged(oldState, newState, recursive);
    // The picture is shown again and fitted again once it has loaded.
    m_pictureSize = {};
    // With the size cleared, this collapses the image to 0 by 0 until modelImage_completeHandler
    // gets the picture's size anew.
    fitImage();
    showModelImage();
}

// ---- features

void ModelTypeDetails::pushFeature(const QString& screenClass, const QVariant& data)
{
    pushView(ViewClass::named(screenClass), data);
}

void ModelTypeDetails::color_clickHandler()
{
    // Without a loaded record a click does nothing; the other handlers that need the record test
    // it the same way.
    if (m_modelTypeDetail)
        pushFeature(QStringLiteral("ColorView"), runtime::amf::wrap(ObjectPtr(m_modelTypeDetail)));
}

void ModelTypeDetails::view360_clickHandler()
{
    if (m_modelTypeDetail)
        pushFeature(QStringLiteral("View360"), runtime::amf::wrap(ObjectPtr(m_modelTypeDetail)));
}

void ModelTypeDetails::gallery_clickHandler()
{
    if (m_modelTypeDetail)
        pushFeature(QStringLiteral("Gallery"), runtime::amf::wrap(ObjectPtr(m_modelTypeDetail)));
}

void ModelTypeDetails::video_clickHandler()
{
    if (m_modelTypeDetail)
        pushFeature(QStringLiteral("Videos"), runtime::amf::wrap(m_modelTypeDetail->videos()));
}

void ModelTypeDetails::specifications_clickHandler()
{
    if (m_modelTypeDetail)
        pushFeature(QStringLiteral("Specification"), runtime::amf::wrap(m_modelTypeDetail->childNodes()));
}

void ModelTypeDetails::accessories_clickHandler()
{
    // Works from the node and not the record, so it needs no test for one.
    pushFeature(QStringLiteral("Accessories"), viewData());
}

void ModelTypeDetails::buildMyCar_clickHandler()
{
    if (m_modelTypeDetail)
        pushFeature(QStringLiteral("ProductList"), runtime::amf::wrap(ObjectPtr(m_modelTypeDetail)));
}

void ModelTypeDetails::homeImage_clickHandler()
{
    popToFirstView();
}

// ---- sharing

void ModelTypeDetails::additionalIcon_clickHandler()
{
    // Made at the first click with this screen as parent, then shown again on later clicks.
    if (!m_shareMenu)
        m_shareMenu = new ModelTypeShareMenu(this);
    ApplicationManager::showMenu(m_shareMenu);
}

QVariant ModelTypeDetails::emailData() const
{
    if (!m_modelTypeDetail)
        return {};
    const auto& record = *m_modelTypeDetail;
    // The subject is plain text and takes the names as they are, whereas the body is HTML and
    // passes them through EmailData::escaped.
    const QString subject = record.parentName() + QLatin1Char(' ') + record.name();
    const QString content =
        QStringLiteral("<!DOCTYPE HTML><html><body>Dear Friend,<br><br>Please find below the link related to the ") +
        EmailData::escaped(record.parentName()) + QLatin1Char(' ') + EmailData::escaped(record.name()) +
        QStringLiteral(".<br><br>") + EmailData::escaped(record.fbImageUrl()) + EmailData::footer();
    return plainObject({{QStringLiteral("subject"), subject}, {QStringLiteral("content"), content}});
}

QVariant ModelTypeDetails::shareData() const
{
    if (!m_modelTypeDetail)
        return {};
    return plainObject({{QStringLiteral("isShared"), false},
                        {QStringLiteral("isNews"), false},
                        {QStringLiteral("isModelType"), true},
                        {QStringLiteral("isVideo"), false},
                        {QStringLiteral("modelTypeShare"), runtime::amf::wrap(ObjectPtr(m_modelTypeDetail))}});
}

void ModelTypeDetails::email_clickHandler()
{
    if (m_modelTypeDetail)
        pushFeature(QStringLiteral("EmailView"), emailData());
}

void ModelTypeDetails::facebook_clickHandler()
{
    if (m_modelTypeDetail)
        pushFeature(QStringLiteral("Facebook"), shareData());
}

void ModelTypeDetails::twitter_clickHandler()
{
    if (m_modelTypeDetail)
        pushFeature(QStringLiteral("Twitter"), shareData());
}

// ---- test drive

void ModelTypeDetails::testDrive_clickHandler()
{
    if (!m_modelTypeDetail)
        return;
    if (DataModel::instance().customer()) {
        confirmTestDrive();
        return;
    }
    // The event name travels as the screen's data, and the request waits until that event is
    // broadcast.
    pushView(ViewClass::named(QStringLiteral("AccountView")), TestDriveEvent);
    Broadcaster::addBroadcastListener(TestDriveEvent, this, &ModelTypeDetails::testDriveLoginFinished);
}

void ModelTypeDetails::testDriveLoginFinished(const velmora::events::Event& event)
{
    // Listening ends when the event arrives, so a later broadcast of it does not ask the question
    // again.
    Q_UNUSED(event)
    Broadcaster::removeBroadcastListener(TestDriveEvent, this, &ModelTypeDetails::testDriveLoginFinished);
    confirmTestDrive();
}

void ModelTypeDetails::confirmTestDrive()
{
    ApplicationManager::ShowPopUp(
        this, [this](bool commit) { testDrivePopUpClose(commit); }, TestDriveQuestion, true);
}

void ModelTypeDetails::testDrivePopUpClose(bool commit)
{
    // Read again, because the question may have stayed open for a while; customer and record are
    // both used below and must exist.
    const auto customer = DataModel::instance().customer();
    if (!commit || !customer || !m_modelTypeDetail)
        return;
    ApplicationManager::showBusyIndicator();
    const auto& record = *m_modelTypeDetail;
    // The arguments go by position: customer id, model name, parent name, category id.
    // numberArgument sends whole ids as integers.
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), kQorService, kTestDriveOperation, {},
        ResultHandler(this, [this](const QVariant& result) { requestATestDriveResult(result); }),
        {numberArgument(customer->id()), record.name(), record.parentName(), numberArgument(record.categoryId())});
}

void ModelTypeDetails::requestATestDriveResult(const QVariant& result)
{
    ApplicationManager::hideBusyIndicator();
    // Only the text 1 counts as taken; a number 1, a null or other text brings the other message.
    if (isText(result) && result.toString() == QLatin1String("1"))
        ApplicationManager::ShowPopUp(this, {}, TestDriveThanks, false);
    else
        ApplicationManager::ShowPopUp(this, {}, TestDriveNotTaken, false);
}

} // namespace qor::views
