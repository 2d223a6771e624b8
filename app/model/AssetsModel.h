#pragma once

// The app's table of embedded pictures: nine icons in three density variants (the plain name for ordinary
// screens, the name followed by 160 for small screens, followed by 400 for dense screens) and ten single pictures.
// Each member is an embedded picture ("qrc:/assets/<member>.png"), read by name:
//
//   CacheManager::instance().loadClassFromCache(AssetsModel::arrow(), arrowItem);
//   AssetsModel::picture(QStringLiteral("homeIcon400"));
//
// The readers choose a variant by the device facts, through one chooser:
//
//   AssetsModel::variant(QStringLiteral("backbutton"), AssetsModel::VariantRule::ActionBarIcon); //
//   DeviceFacts::current() AssetsModel::variantName(QStringLiteral("arrow"), AssetsModel::VariantRule::RowArrow,
//   facts); // "arrow160" AssetsModel::banner(isTablet);                          // qorTablet or qor
//   AssetsModel::usedPlaceholder(listTitle);                // usedCarImage for "CARS", else usedBikeImage
//
// Assigning a member another picture sends propertyChange(name, old, new) through staticEventDispatcher(), so
// bound layouts follow; twitterIcon160 is a plain member and sends nothing. The app assigns none after start.

#include "framework/utils/EmbeddedPicture.h"
#include "runtime/device/DeviceFacts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qor::model {

using velmora::utils::EmbeddedPicture;

// Sends the change notifications of AssetsModel's members.
class AssetsModelDispatcher : public QObject {
    Q_OBJECT
public:
    explicit AssetsModelDispatcher(QObject* parent = nullptr);
    ~AssetsModelDispatcher() override;

signals:
    void propertyChange(const QString& property, const QVariant& oldValue, const QVariant& newValue);

private:
    Q_DISABLE_COPY(AssetsModelDispatcher)
};

class AssetsModel {
public:
    AssetsModel() = delete;

    // The device facts that the variant rules read: os, screenResolutionX, screenResolutionY, screenDPI.
    using ScreenFacts = runtime::device::DeviceFacts;

    enum class VariantRule {
        // Action-bar icons (backbutton, homeIcon, refreshIcon, sendIconEmail, share, tire) and the Facebook and
        // Twitter buttons of rows: on Android 160 on a small screen, else 400 on a dense one; elsewhere plain.
        ActionBarIcon,
        // Row arrows: on every system 160 on a small screen, else 400 on a dense one, else plain.
        RowArrow,
        // The arrows of video rows: as RowArrow, with 300 dpi in place of 200 as the bound of a small screen.
        VideoRowArrow,
        // The back icons of the account and maintenance screens: on Android 160 on a small screen, else plain.
        SmallAndroidOnly,
        // The arrows of the account screen and of the offer rows: 160 on a small screen (every system), else plain.
        SmallOnly,
    };

    // Every member's name, in table order.
    static QStringList names();
    static bool contains(const QString& name);
    // The member's picture; null for a name that is not a member.
    static EmbeddedPicture picture(const QString& name);
    // Assigns a member; another value than the current one notifies (except twitterIcon160). False for a name
    // that is not a member.
    static bool setPicture(const QString& name, const EmbeddedPicture& picture);
    static AssetsModelDispatcher* staticEventDispatcher();

    // Device classes of the variant rules.
    static bool isAndroid(const QString& os);
    static bool isSmallScreen(const ScreenFacts& facts, double dpiBound = 200);
    static bool isDenseScreen(const ScreenFacts& facts) { return facts.screenDPI >= 400; }

    // The variant's member name ("arrow160") and its picture, for a base name of the nine icons.
    static QString variantName(const QString& base, VariantRule rule,
                               const ScreenFacts& facts = runtime::device::DeviceFacts::current());
    static EmbeddedPicture variant(const QString& base, VariantRule rule,
                                   const ScreenFacts& facts = runtime::device::DeviceFacts::current());
    // The firm's banner: qorTablet on a tablet, else qor.
    static EmbeddedPicture banner(bool tablet);
    // The placeholder of a used vehicle without photo: usedCarImage when the list's title is "CARS".
    static EmbeddedPicture usedPlaceholder(const QString& listTitle);

    static EmbeddedPicture arrow() { return picture(QStringLiteral("arrow")); }
    static EmbeddedPicture arrow160() { return picture(QStringLiteral("arrow160")); }
    static EmbeddedPicture arrow400() { return picture(QStringLiteral("arrow400")); }
    static EmbeddedPicture backbutton() { return picture(QStringLiteral("backbutton")); }
    static EmbeddedPicture backbutton160() { return picture(QStringLiteral("backbutton160")); }
    static EmbeddedPicture backbutton400() { return picture(QStringLiteral("backbutton400")); }
    static EmbeddedPicture homeIcon() { return picture(QStringLiteral("homeIcon")); }
    static EmbeddedPicture homeIcon160() { return picture(QStringLiteral("homeIcon160")); }
    static EmbeddedPicture homeIcon400() { return picture(QStringLiteral("homeIcon400")); }
    static EmbeddedPicture refreshIcon() { return picture(QStringLiteral("refreshIcon")); }
    static EmbeddedPicture refreshIcon160() { return picture(QStringLiteral("refreshIcon160")); }
    static EmbeddedPicture refreshIcon400() { return picture(QStringLiteral("refreshIcon400")); }
    static EmbeddedPicture share() { return picture(QStringLiteral("share")); }
    static EmbeddedPicture share160() { return picture(QStringLiteral("share160")); }
    static EmbeddedPicture share400() { return picture(QStringLiteral("share400")); }
    static EmbeddedPicture tire() { return picture(QStringLiteral("tire")); }
    static EmbeddedPicture tire160() { return picture(QStringLiteral("tire160")); }
    static EmbeddedPicture tire400() { return picture(QStringLiteral("tire400")); }
    static EmbeddedPicture twitterIcon() { return picture(QStringLiteral("twitterIcon")); }
    static EmbeddedPicture twitterIcon160() { return picture(QStringLiteral("twitterIcon160")); }
    static EmbeddedPicture twitterIcon400() { return picture(QStringLiteral("twitterIcon400")); }
    static EmbeddedPicture facebookIcon() { return picture(QStringLiteral("facebookIcon")); }
    static EmbeddedPicture facebookIcon160() { return picture(QStringLiteral("facebookIcon160")); }
    static EmbeddedPicture facebookIcon400() { return picture(QStringLiteral("facebookIcon400")); }
    static EmbeddedPicture sendIconEmail() { return picture(QStringLiteral("sendIconEmail")); }
    static EmbeddedPicture sendIconEmail160() { return picture(QStringLiteral("sendIconEmail160")); }
    static EmbeddedPicture sendIconEmail400() { return picture(QStringLiteral("sendIconEmail400")); }
    static EmbeddedPicture qor() { return picture(QStringLiteral("qor")); }
    static EmbeddedPicture qorTablet() { return picture(QStringLiteral("qorTablet")); }
    static EmbeddedPicture usedCarImage() { return picture(QStringLiteral("usedCarImage")); }
    static EmbeddedPicture usedBikeImage() { return picture(QStringLiteral("usedBikeImage")); }
    static EmbeddedPicture shareMyLocationIcon() { return picture(QStringLiteral("shareMyLocationIcon")); }
    static EmbeddedPicture buttonBackground() { return picture(QStringLiteral("buttonBackground")); }
    static EmbeddedPicture buttonBackgroundSelected() { return picture(QStringLiteral("buttonBackgroundSelected")); }
    static EmbeddedPicture color360ViewLeftArrow() { return picture(QStringLiteral("color360ViewLeftArrow")); }
    static EmbeddedPicture color360ViewRightArrow() { return picture(QStringLiteral("color360ViewRightArrow")); }
    static EmbeddedPicture sablewickapps() { return picture(QStringLiteral("sablewickapps")); }
};

} // namespace qor::model
