/*
 * Ties the screen classes to the names under which the rest of the app asks for them. Screens push
 * each other by text through ViewClass::named() and need not include each other's headers; this is
 * the one place that includes them all. The function keeps no state of its own and only fills the
 * registry of ViewClass, so it has to run before the first screen is looked up by name.
 */
#include "app/views/ScreenRegistry.h"

#include "app/views/Accessories.h"
#include "app/views/AccountView.h"
#include "app/views/AddAccessory.h"
#include "app/views/BodyRepairView.h"
#include "app/views/AddNewVehicle.h"
#include "app/views/Assistance.h"
#include "app/views/BrandsList.h"
#include "app/views/BuildMyCar.h"
#include "app/views/CategorieList.h"
#include "app/views/ColorView.h"
#include "app/views/ChangePassword.h"
#include "app/views/Dealerships.h"
#include "app/views/DealershipsDetails.h"
#include "app/views/EditProfile.h"
#include "app/views/EmailView.h"
#include "app/views/Facebook.h"
#include "app/views/Gallery.h"
#include "app/views/Home.h"
#include "app/views/Maintenance.h"
#include "app/views/MaintenanceDetails.h"
#include "app/views/MaintenanceServices.h"
#include "app/views/Information.h"
#include "app/views/Mechanique.h"
#include "app/views/MechaniqueDetails.h"
#include "app/views/ModelsList.h"
#include "app/views/ModelTypeDetails.h"
#include "app/views/ModelsTypeList.h"
#include "app/views/News.h"
#include "app/views/NewsDetails.h"
#include "app/views/OffersView.h"
#include "app/views/ProductList.h"
#include "app/views/Questionnaire.h"
#include "app/views/SelectionColors.h"
#include "app/views/SelectVehicleView.h"
#include "app/views/RentACar.h"
#include "app/views/Settings.h"
#include "app/views/Specification.h"
#include "app/views/Twitter.h"
#include "app/views/UploadViewPhotos.h"
#include "app/views/UsedVehicles.h"
#include "app/views/UsedView.h"
#include "app/views/Videos.h"
#include "app/views/View360.h"
#include "app/views/ViewPhotos.h"
#include "runtime/ui/ViewClass.h"

namespace qor::views {

// Each call passes only a type and no text, so the name follows from the class. Renaming a class
// therefore also means changing the strings that look it up, and the compiler does not notice one
// that was forgotten.
void registerScreens()
{
    using runtime::ui::ViewClass;
    ViewClass::registerClass<Home>();
    ViewClass::registerClass<CategorieList>();
    ViewClass::registerClass<BrandsList>();
    ViewClass::registerClass<ModelsList>();
    ViewClass::registerClass<ModelsTypeList>();
    // RentACar looks this one up as "AccountView" when Submit is tapped without a logged-in
    // customer.
    ViewClass::registerClass<AccountView>();
    ViewClass::registerClass<ModelTypeDetails>();
    ViewClass::registerClass<ColorView>();
    ViewClass::registerClass<View360>();
    ViewClass::registerClass<Settings>();
    ViewClass::registerClass<EditProfile>();
    ViewClass::registerClass<ChangePassword>();
    ViewClass::registerClass<OffersView>();
    ViewClass::registerClass<Questionnaire>();
    ViewClass::registerClass<Twitter>();
    ViewClass::registerClass<EmailView>();
    ViewClass::registerClass<Facebook>();
    ViewClass::registerClass<Gallery>();
    ViewClass::registerClass<Videos>();
    ViewClass::registerClass<Specification>();
    ViewClass::registerClass<Accessories>();
    ViewClass::registerClass<SelectionColors>();
    ViewClass::registerClass<AddAccessory>();
    ViewClass::registerClass<BodyRepairView>();
    ViewClass::registerClass<UploadViewPhotos>();
    ViewClass::registerClass<Maintenance>();
    // Only the screen is registered, not its row class SelectVehicleViewInnerClass0: makeRow()
    // creates the rows directly with new.
    ViewClass::registerClass<SelectVehicleView>();
    // SelectVehicleView pushes this under the one name "AddNewVehicle" both for adding and for
    // editing; the vehicle passed along, or its absence, tells the two apart.
    ViewClass::registerClass<AddNewVehicle>();
    ViewClass::registerClass<MaintenanceServices>();
    ViewClass::registerClass<MaintenanceDetails>();
    ViewClass::registerClass<ProductList>();
    ViewClass::registerClass<BuildMyCar>();
    ViewClass::registerClass<UsedVehicles>();
    ViewClass::registerClass<UsedView>();
    ViewClass::registerClass<ViewPhotos>();
    ViewClass::registerClass<Assistance>();
    ViewClass::registerClass<Dealerships>();
    ViewClass::registerClass<DealershipsDetails>();
    ViewClass::registerClass<News>();
    ViewClass::registerClass<NewsDetails>();
    ViewClass::registerClass<Information>();
    ViewClass::registerClass<Mechanique>();
    ViewClass::registerClass<MechaniqueDetails>();
    ViewClass::registerClass<RentACar>();
}

} // namespace qor::views
