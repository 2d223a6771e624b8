#pragma once

// The page of one model type: its picture under the title "<model> <model type>", eight feature buttons
// (colours, 360° view, gallery, videos, specifications, accessories, build my car, test drive), a share menu
// (e-mail, Facebook, Twitter) and the home button. Pushed by the model-type list with the model type's catalogue
// node:
//
//   pushView(ViewClass::named(QStringLiteral("ModelTypeDetails")), node);   // an ItemBean / ModelTypeBean node
//
// At its first activation it asks DataModel::loadModelTypeDetail for the details: a stored copy sets the page up
// at once (and again when the customer accepts a newer version), otherwise the customer is asked to download
// ("Cancel" pops the screen). The content stays disabled until the page is set up; for category 3 the videos and
// accessories buttons stay disabled. The test drive needs a logged-in customer: without one AccountView is pushed
// as the login gate with "TestDriveLoginFinishEvent", and the confirmation follows the login.
//
// The screen stays alive while covered. Every prompt, answer and bus listener is bound to it.

#include "app/model/DataModel.h"
#include "framework/events/Event.h"
#include "app/views/ModelTypeShareMenu.h"
#include "framework/views/AbstractView.h"

#include <QPointer>
#include <QSize>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class ModelTypeDetails : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(bool contentEnabled READ contentEnabled NOTIFY pageChanged)
    Q_PROPERTY(bool videoEnabled READ videoEnabled NOTIFY pageChanged)
    Q_PROPERTY(bool accessoriesEnabled READ accessoriesEnabled NOTIFY pageChanged)
    Q_PROPERTY(qreal imageWidth READ imageWidth NOTIFY imageFitChanged)
    Q_PROPERTY(qreal imageHeight READ imageHeight NOTIFY imageFitChanged)
    Q_PROPERTY(QUrl homeIconSource READ homeIconSource CONSTANT)
    Q_PROPERTY(QUrl shareIconSource READ shareIconSource CONSTANT)
    Q_PROPERTY(int featureFontSize READ featureFontSize CONSTANT)
    Q_PROPERTY(int smallFeatureFontSize READ smallFeatureFontSize CONSTANT)
    Q_PROPERTY(int shareFontSize READ shareFontSize CONSTANT)

public:
    static inline const QString DefaultTitle = QStringLiteral("MODEL");
    static inline const QString TestDriveEvent = QStringLiteral("TestDriveLoginFinishEvent");
    static inline const QString TestDriveQuestion = QStringLiteral("Are you sure you want to request a test drive?");
    static inline const QString TestDriveThanks =
        QStringLiteral("We will contact you to schedule a test drive. Thank you for your request.");
    static inline const QString TestDriveNotTaken =
        QStringLiteral("Your test drive request could not be taken. Please try again later.");
    static inline const QString PictureGroup = QStringLiteral("_ModelTypeDetails");

    explicit ModelTypeDetails(QQuickItem* parent = nullptr);
    ~ModelTypeDetails() override;

    // Asks the data model for the node's details; the page is set up with each copy that comes back.
    void getModelTypeDetails(const QVariant& node);

    // The detail record once known; null before.
    qor::model::ModelTypePtr modelTypeDetail() const { return m_modelTypeDetail; }
    // How many times the page was set up (0, 1 or 2).
    int pageSetUps() const { return m_pageSetUps; }

    bool contentEnabled() const { return m_contentEnabled; }
    bool videoEnabled() const { return m_videoEnabled; }
    bool accessoriesEnabled() const { return m_accessoriesEnabled; }
    qreal imageWidth() const { return m_imageWidth; }
    qreal imageHeight() const { return m_imageHeight; }
    QUrl homeIconSource() const;
    QUrl shareIconSource() const;
    int featureFontSize() const { return m_featureFontSize; }
    int smallFeatureFontSize() const { return m_smallFeatureFontSize; }
    int shareFontSize() const { return m_shareFontSize; }
    ModelTypeShareMenu* shareMenu() const { return m_shareMenu; }

    // The e-mail data and the share data of the page (null before the page is set up).
    QVariant emailData() const;
    QVariant shareData() const;

    // ---- taps
    Q_INVOKABLE void color_clickHandler();
    Q_INVOKABLE void view360_clickHandler();
    Q_INVOKABLE void gallery_clickHandler();
    Q_INVOKABLE void video_clickHandler();
    Q_INVOKABLE void specifications_clickHandler();
    Q_INVOKABLE void accessories_clickHandler();
    Q_INVOKABLE void buildMyCar_clickHandler();
    Q_INVOKABLE void testDrive_clickHandler();
    Q_INVOKABLE void additionalIcon_clickHandler();
    Q_INVOKABLE void homeImage_clickHandler();
    void email_clickHandler();
    void facebook_clickHandler();
    void twitter_clickHandler();
    // The picture `modelImage` has loaded at this size: fit it.
    Q_INVOKABLE void modelImage_completeHandler(qreal pictureWidth, qreal pictureHeight);

    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

signals:
    void pageChanged();
    void imageFitChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "ModelTypeDetails.ui.qml"); }
    void layoutReady() override;
    void viewActivateHandler() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(ModelTypeDetails)

    void setUpPage(const qor::model::ModelTypePtr& details);
    void showModelImage();
    void fitImage();
    void pushFeature(const QString& screenClass, const QVariant& data);
    void testDriveLoginFinished(const velmora::events::Event& event);
    void confirmTestDrive();
    void testDrivePopUpClose(bool commit);
    void requestATestDriveResult(const QVariant& result);

    qor::model::ModelTypePtr m_modelTypeDetail;
    QPointer<ModelTypeShareMenu> m_shareMenu;
    int m_pageSetUps = 0;
    bool m_contentEnabled = false;
    bool m_videoEnabled = true;
    bool m_accessoriesEnabled = true;
    QSizeF m_pictureSize;
    qreal m_imageWidth = 0;
    qreal m_imageHeight = 0;
    QString m_homeIconName;
    QString m_shareIconName;
    int m_featureFontSize = 0;
    int m_smallFeatureFontSize = 0;
    int m_shareFontSize = 0;
};

} // namespace qor::views
