/*
 * Defines the destination and operation names as shared string constants, so that caller and
 * server cannot drift apart through a typing error. The operations are grouped by the destination
 * they belong to, and a call needs one name from each kind. Both kinds are plain QString values,
 * so the compiler does not check that an operation is paired with its own destination.
 */
#pragma once

// The remoting destinations and operations, spelled once for the app and the sample server.
//
//   ServicesModel::instance().callService(endpoint, services::kQorService, services::kGetAllNews, ...);   // app
//   broker.addOperation(services::kQorService, services::kGetAllNews, handler);                           // server

#include <QString>

namespace qor::beans::services {

// Being inline, each constant is a single object across all source files that include this header,
// without a separate definition in a .cpp file.
inline const QString kQorService = QStringLiteral("qorService");
// The constant is shorter than the text it holds: the destination is "userManagementService".
inline const QString kUserService = QStringLiteral("userManagementService");

// Operations of "qorService".
inline const QString kGetLatestVersion = QStringLiteral("getLatestVersion");
inline const QString kGetAllData = QStringLiteral("getAllData");
inline const QString kGetAllNews = QStringLiteral("getAllNews");
inline const QString kGetModelTypeDetails = QStringLiteral("getModelTypeDetails");
inline const QString kGetAllProductOfASpecificCategory = QStringLiteral("getAllProductOfASpecificCategory");
inline const QString kGetCustomerOnlineApp = QStringLiteral("getCustomerOnlineApp");
inline const QString kAddCustomer = QStringLiteral("addCustomer");
inline const QString kEditCustomer = QStringLiteral("editCustomer");
inline const QString kFindOffersByCustomerIdMobileOnline = QStringLiteral("findOffersByCustomerIdMobileOnline");
// Starts with a capital S, as does "SaveUsedList" below, unlike the other operations. QString
// compares case-sensitively by default, so changing the case gives a different name.
inline const QString kSaveQuestionnaire = QStringLiteral("SaveQuestionnaire");
inline const QString kSendEmail = QStringLiteral("sendEmail");
inline const QString kRequestATestDriveByCustomerId = QStringLiteral("requestATestDriveByCustomerId");
inline const QString kSaveOffer = QStringLiteral("saveOffer");
inline const QString kGetUsedVehicles = QStringLiteral("getUsedVehicles");
inline const QString kSaveUsedList = QStringLiteral("SaveUsedList");
inline const QString kSaveMaintenanceDetailsMobileApp = QStringLiteral("saveMaintenanceDetailsMobileApp");
inline const QString kGetMecaniqueInfo = QStringLiteral("getMecaniqueInfo");
inline const QString kRegisterMecaniqueReminder = QStringLiteral("registerMecaniqueReminder");
inline const QString kRequestARentACarMobileApp = QStringLiteral("requestARentACarMobileApp");

// Operations of "userManagementService".
inline const QString kResetMobileAppPassword = QStringLiteral("resetMobileAppPassword");
inline const QString kChangePassword = QStringLiteral("changePassword");

} // namespace qor::beans::services
