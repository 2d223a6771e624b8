#pragma once

// The data of the share screens (e-mail, Facebook, Twitter): four flags, of which the caller sets exactly one, and
// the shared record under the matching key. The share screens copy the flags when given the object and read the
// record when they post; they never write into it.
//
//   auto share = QSharedPointer<ShareData>::create();
//   share->setIsNews(true);
//   share->setNewsShare(runtime::amf::wrap(runtime::amf::ObjectPtr(news)));
//   pushView(ViewClass::named("Twitter"), QVariant::fromValue(share));
//
// | flag          | record key       | record                                          |
// | isShared      | appInfo          | the store record of the device's system         |
// | isNews        | newsShare        | a news record                                   |
// | isModelType   | modelTypeShare   | a model-type record                             |
// | isVideo       | videoShare       | a video record of the model type's videos       |
//
// Records are values as the codec reads them (a registered record or a generic object), read by field name.

#include <QObject>
#include <QSharedPointer>
#include <QVariant>

namespace qor::views {

class ShareData : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isShared READ isShared WRITE setIsShared)
    Q_PROPERTY(bool isNews READ isNews WRITE setIsNews)
    Q_PROPERTY(bool isModelType READ isModelType WRITE setIsModelType)
    Q_PROPERTY(bool isVideo READ isVideo WRITE setIsVideo)
    Q_PROPERTY(QVariant appInfo READ appInfo WRITE setAppInfo)
    Q_PROPERTY(QVariant newsShare READ newsShare WRITE setNewsShare)
    Q_PROPERTY(QVariant modelTypeShare READ modelTypeShare WRITE setModelTypeShare)
    Q_PROPERTY(QVariant videoShare READ videoShare WRITE setVideoShare)

public:
    explicit ShareData(QObject* parent = nullptr);
    ~ShareData() override;

    // The share data a screen was pushed with: a QSharedPointer<ShareData>, or a codec object that is one; null
    // otherwise.
    static QSharedPointer<ShareData> from(const QVariant& data);

    bool isShared() const { return m_isShared; }
    void setIsShared(bool set) { m_isShared = set; }
    bool isNews() const { return m_isNews; }
    void setIsNews(bool set) { m_isNews = set; }
    bool isModelType() const { return m_isModelType; }
    void setIsModelType(bool set) { m_isModelType = set; }
    bool isVideo() const { return m_isVideo; }
    void setIsVideo(bool set) { m_isVideo = set; }

    QVariant appInfo() const { return m_appInfo; }
    void setAppInfo(const QVariant& record) { m_appInfo = record; }
    QVariant newsShare() const { return m_newsShare; }
    void setNewsShare(const QVariant& record) { m_newsShare = record; }
    QVariant modelTypeShare() const { return m_modelTypeShare; }
    void setModelTypeShare(const QVariant& record) { m_modelTypeShare = record; }
    QVariant videoShare() const { return m_videoShare; }
    void setVideoShare(const QVariant& record) { m_videoShare = record; }

private:
    Q_DISABLE_COPY(ShareData)

    bool m_isShared = false;
    bool m_isNews = false;
    bool m_isModelType = false;
    bool m_isVideo = false;
    QVariant m_appInfo;
    QVariant m_newsShare;
    QVariant m_modelTypeShare;
    QVariant m_videoShare;
};

using ShareDataPtr = QSharedPointer<ShareData>;

} // namespace qor::views

Q_DECLARE_METATYPE(qor::views::ShareDataPtr)
