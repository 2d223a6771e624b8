/*
 * Starts an app for catalogue tests, wraps plain records as variants and finds nodes of the data
 * model by name. nodeAt() goes down one level per path part, matching with nameOf() and descending
 * with childrenOf(). The walk starts from the DataModel singleton's categories.
 */
#include "tests/support/CatalogueTree.h"

#include "app/Main.h"
#include "app/model/DataModel.h"
#include "runtime/amf/Value.h"

namespace qor::testsupport {

// main is declared before harness, so it is already set when harness receives it.
CatalogueApp::CatalogueApp(QSize size)
    : main(new qor::Main)
    , harness(size, main)
{
    main->setFirstView(runtime::ui::ViewClass::named(QStringLiteral("Start")));
    harness.start();
}

QVariant plain(const QList<QPair<QString, QVariant>>& fields)
{
    runtime::amf::ObjectPtr object(new runtime::amf::GenericObject);
    static_cast<runtime::amf::GenericObject*>(object.data())->setFields(fields);
    return runtime::amf::wrap(object);
}

QObject* objectIn(const QVariant& value)
{
    return runtime::amf::objectOf(value).data();
}

QString nameOf(const QVariant& node)
{
    return runtime::amf::field(node, QStringLiteral("name")).toString();
}

runtime::collections::ListPtr childrenOf(const QVariant& node)
{
    return runtime::amf::listOf(runtime::amf::field(node, QStringLiteral("children")));
}

QVariant nodeAt(const QString& path)
{
    runtime::collections::ListPtr level = model::DataModel::instance().categories();
    QVariant node;
    for (const QString& name : path.split(QLatin1Char('/'))) {
        node = {};
        // A null level counts as empty, so a path that goes on past a leaf returns invalid. Among
        // siblings of equal name the last wins.
        for (const QVariant& candidate : level ? level->source() : QVariantList()) {
            if (nameOf(candidate) == name)
                node = candidate;
        }
        if (!node.isValid())
            return {};
        level = childrenOf(node);
    }
    return node;
}

} // namespace qor::testsupport
