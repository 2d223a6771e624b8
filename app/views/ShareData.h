#pragma once

// What a screen hands to the share screens (Facebook, Twitter): one of four flags set, and the shared record
// under the matching key.
//
//   ShareData share;
//   share.isNews = true;
//   share.newsShare = newsItem;                 // a NewsBean, read by field name
//   pushView(ViewClass::named("Facebook"), share.toVariant());
//
// | flag          | record key       | record                                   |
// | isShared      | appInfo          | the store record (AppStoreInfoBean)      |
// | isNews        | newsShare        | a news item (NewsBean)                   |
// | isModelType   | modelTypeShare   | a model type (ModelTypeBean)             |
// | isVideo       | videoShare       | a video record of a model type's videos  |
//
// The share screens copy it and never write into the caller's records.

#include <QMetaType>
#include <QVariant>

namespace qor::views {

struct ShareData {
    bool isShared = false;
    bool isNews = false;
    bool isModelType = false;
    bool isVideo = false;
    QVariant appInfo;
    QVariant newsShare;
    QVariant modelTypeShare;
    QVariant videoShare;

    // A pushed screen's data: a ShareData, or a map or plain object with the keys above (other keys are ignored;
    // a flag counts as set only when it is the boolean true). Anything else gives no flag set.
    static ShareData from(const QVariant& data);
    QVariant toVariant() const { return QVariant::fromValue(*this); }
};

} // namespace qor::views

Q_DECLARE_METATYPE(qor::views::ShareData)
