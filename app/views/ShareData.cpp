/*
 * Turns whatever a share screen was pushed with into a ShareData. A ready ShareData is returned as
 * a copy; otherwise each field is looked up by name, through one lookup that serves both maps and
 * objects.
 */
#include "app/views/ShareData.h"

#include "runtime/amf/Value.h"

namespace qor::views {

namespace {

QVariant key(const QVariant& data, const QString& name)
{
    // A QVariantMap is read directly, and a missing key gives an invalid variant; other data goes
    // through AMF field access.
    if (data.metaType() == QMetaType::fromType<QVariantMap>())
        return data.toMap().value(name);
    return runtime::amf::field(data, name);
}

bool flag(const QVariant& data, const QString& name)
{
    // No conversion is made: the number 1 or the string "true" leaves the flag unset.
    const QVariant value = key(data, name);
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

} // namespace

ShareData ShareData::from(const QVariant& data)
{
    if (data.metaType() == QMetaType::fromType<ShareData>())
        return data.value<ShareData>();
    ShareData share;
    share.isShared = flag(data, QStringLiteral("isShared"));
    share.isNews = flag(data, QStringLiteral("isNews"));
    share.isModelType = flag(data, QStringLiteral("isModelType"));
    share.isVideo = flag(data, QStringLiteral("isVideo"));
    share.appInfo = key(data, QStringLiteral("appInfo"));
    share.newsShare = key(data, QStringLiteral("newsShare"));
    share.modelTypeShare = key(data, QStringLiteral("modelTypeShare"));
    share.videoShare = key(data, QStringLiteral("videoShare"));
    return share;
}

} // namespace qor::views
