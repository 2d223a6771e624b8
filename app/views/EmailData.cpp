#include "app/views/EmailData.h"

#include "runtime/amf/Value.h"

namespace qor::views {

namespace {

const QString kSubject = QStringLiteral("subject");
const QString kContent = QStringLiteral("content");

QString textField(const QVariant& data, const QString& name)
{
    const QVariant value = runtime::amf::field(data, name);
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

} // namespace

QVariant EmailData::toVariant() const
{
    runtime::amf::ObjectPtr object(new runtime::amf::GenericObject);
    static_cast<runtime::amf::GenericObject*>(object.data())->setFields({{kSubject, subject}, {kContent, content}});
    return runtime::amf::wrap(object);
}

EmailData EmailData::from(const QVariant& data)
{
    return {textField(data, kSubject), textField(data, kContent)};
}

} // namespace qor::views
