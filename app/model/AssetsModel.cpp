/*
 * Keeps one map from picture name to embedded picture for the whole run, and chooses the name that
 * suits a device. variantName turns a base name, a rule and the device facts into a member name,
 * picture looks that name up, and variant chains the two. setPicture swaps an entry and reports it
 * through the dispatcher. The map is built on first use from the two name lists, and no name is
 * added later.
 */
#include "app/model/AssetsModel.h"

#include <QHash>

namespace qor::model {

namespace {

const QStringList kVariantBases{
    QStringLiteral("arrow"),       QStringLiteral("backbutton"),   QStringLiteral("homeIcon"),
    QStringLiteral("refreshIcon"), QStringLiteral("share"),        QStringLiteral("tire"),
    QStringLiteral("twitterIcon"), QStringLiteral("facebookIcon"), QStringLiteral("sendIconEmail"),
};

const QStringList kSingles{
    QStringLiteral("qor"),
    QStringLiteral("qorTablet"),
    QStringLiteral("usedCarImage"),
    QStringLiteral("usedBikeImage"),
    QStringLiteral("shareMyLocationIcon"),
    QStringLiteral("buttonBackground"),
    QStringLiteral("buttonBackgroundSelected"),
    QStringLiteral("color360ViewLeftArrow"),
    QStringLiteral("color360ViewRightArrow"),
    QStringLiteral("sablewickapps"),
};

// The one member that is a plain field: assigning it notifies nobody.
const QString kPlainMember = QStringLiteral("twitterIcon160");

// Gives 9 x 3 + 10 = 37 names: "arrow", "arrow160", "arrow400", "backbutton" and so on, then the
// singles. names() uses this list because a QHash keeps no order.
QStringList allNames()
{
    QStringList names;
    for (const auto& base : kVariantBases)
        names << base << base + QStringLiteral("160") << base + QStringLiteral("400");
    names << kSingles;
    return names;
}

// Returned by reference so that setPicture can change an entry in place. The first call must come
// after the name lists above are initialised, so not from another file's static initialiser.
QHash<QString, EmbeddedPicture>& table()
{
    static QHash<QString, EmbeddedPicture> pictures = [] {
        QHash<QString, EmbeddedPicture> made;
        for (const auto& name : allNames())
            made.insert(name, EmbeddedPicture(QStringLiteral(":/assets/%1.png").arg(name)));
        return made;
    }();
    return pictures;
}

} // namespace

AssetsModelDispatcher::AssetsModelDispatcher(QObject* parent)
    : QObject(parent)
{
}

AssetsModelDispatcher::~AssetsModelDispatcher() = default;

QStringList AssetsModel::names()
{
    static const QStringList names = allNames();
    return names;
}

bool AssetsModel::contains(const QString& name)
{
    return table().contains(name);
}

EmbeddedPicture AssetsModel::picture(const QString& name)
{
    // value() gives a default-made picture for an unknown name and adds nothing; operator[] would
    // insert the name and make contains() true for it.
    return table().value(name);
}

bool AssetsModel::setPicture(const QString& name, const EmbeddedPicture& picture)
{
    auto it = table().find(name);
    if (it == table().end())
        return false;
    // Copied before the entry is overwritten, since the notification needs the old value. The
    // signal goes out after the assignment, so a slot that calls picture() gets the new one.
    const EmbeddedPicture old = *it;
    if (old == picture)
        return true;
    *it = picture;
    if (name != kPlainMember)
        emit staticEventDispatcher()->propertyChange(name, QVariant::fromValue(old), QVariant::fromValue(picture));
    return true;
}

AssetsModelDispatcher* AssetsModel::staticEventDispatcher()
{
    static auto* dispatcher = new AssetsModelDispatcher; // lives for the whole run
    return dispatcher;
}

// Matches anywhere in the text, in any letter case: "Linux 4.14" counts as Android here.
bool AssetsModel::isAndroid(const QString& os)
{
    return os.contains(QLatin1String("linux"), Qt::CaseInsensitive) ||
           os.contains(QLatin1String("android"), Qt::CaseInsensitive);
}

bool AssetsModel::isSmallScreen(const ScreenFacts& facts, double dpiBound)
{
    const int width = facts.screenResolutionX;
    const int height = facts.screenResolutionY;
    // Covers both orientations: 800 x 480 and 480 x 800 pass, 1000 x 400 does not. The dpi bound
    // is exclusive, so 200 dpi is not small by default.
    const bool smallShape = (width <= 900 && height <= 500) || (width <= 500 && height <= 900);
    return smallShape && facts.screenDPI < dpiBound;
}

// Example for "arrow" at 800 x 480 and 250 dpi: RowArrow gives "arrow" (250 is not below 200),
// VideoRowArrow gives "arrow160" (250 is below 300). The base is not checked, so an unknown one
// yields a name that picture() does not find.
QString AssetsModel::variantName(const QString& base, VariantRule rule, const ScreenFacts& facts)
{
    const QString small = base + QStringLiteral("160");
    const QString dense = base + QStringLiteral("400");
    const bool android = isAndroid(facts.os);
    switch (rule) {
    case VariantRule::ActionBarIcon:
        if (!android)
            return base;
        return isSmallScreen(facts) ? small : isDenseScreen(facts) ? dense : base;
    case VariantRule::RowArrow:
        return isSmallScreen(facts) ? small : isDenseScreen(facts) ? dense : base;
    case VariantRule::VideoRowArrow:
        return isSmallScreen(facts, 300) ? small : isDenseScreen(facts) ? dense : base;
    case VariantRule::SmallAndroidOnly:
        return android && isSmallScreen(facts) ? small : base;
    case VariantRule::SmallOnly:
        return isSmallScreen(facts) ? small : base;
    }
    return base;
}

EmbeddedPicture AssetsModel::variant(const QString& base, VariantRule rule, const ScreenFacts& facts)
{
    return picture(variantName(base, rule, facts));
}

EmbeddedPicture AssetsModel::banner(bool tablet)
{
    return tablet ? qorTablet() : qor();
}

// The comparison is exact: "Cars" gets the bike picture.
EmbeddedPicture AssetsModel::usedPlaceholder(const QString& listTitle)
{
    return listTitle == QLatin1String("CARS") ? usedCarImage() : usedBikeImage();
}

} // namespace qor::model
