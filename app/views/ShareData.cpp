#include "app/views/ShareData.h"

#include "runtime/amf/Value.h"

namespace qor::views {

ShareData::ShareData(QObject* parent)
    : QObject(parent)
{
}

ShareData::~ShareData() = default;

QSharedPointer<ShareData> ShareData::from(const QVariant& data)
{
    if (data.metaType() == QMetaType::fromType<ShareDataPtr>())
        return data.value<ShareDataPtr>();
    return qSharedPointerObjectCast<ShareData>(runtime::amf::objectOf(data));
}

} // namespace qor::views
