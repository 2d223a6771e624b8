/*
 * Serves two picture URLs straight from AssetsModel and turns the model's property changes into
 * picturesChanged. No URL is cached here, so a binding gets the current one when it reads again.
 */
#include "app/skin/ButtonSkin.h"

#include "app/model/AssetsModel.h"

namespace qor::skin {

namespace {

const QString kNotSelected = QStringLiteral("buttonBackground");
const QString kSelected = QStringLiteral("buttonBackgroundSelected");

} // namespace

ButtonSkin::ButtonSkin(QQuickItem* parent)
    : ControlSkin(parent)
{
    connect(model::AssetsModel::staticEventDispatcher(), &model::AssetsModelDispatcher::propertyChange, this,
            [this](const QString& member) {
                // Both properties share one notifier, so a change of either member makes bindings
                // read both URLs again.
                if (member == kNotSelected || member == kSelected)
                    emit picturesChanged();
            });
}

ButtonSkin::~ButtonSkin() = default;

QUrl ButtonSkin::notSelectedPicture() const
{
    return model::AssetsModel::picture(kNotSelected).url();
}

QUrl ButtonSkin::selectedPicture() const
{
    return model::AssetsModel::picture(kSelected).url();
}

} // namespace qor::skin
