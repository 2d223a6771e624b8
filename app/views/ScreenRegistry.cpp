#include "app/views/ScreenRegistry.h"

#include "app/views/Home.h"
#include "runtime/ui/ViewClass.h"

namespace qor::views {

void registerScreens()
{
    using runtime::ui::ViewClass;
    ViewClass::registerClass<Home>();
}

} // namespace qor::views
