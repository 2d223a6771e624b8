/*
 * Keeps the parts of the catalogue together in one object, as a version number, a set of lists and
 * two single objects. Setters only store and getters only return, with no checks, no signals and
 * no link between the parts, so whoever fills the object decides when it is complete. Its
 * metaobject is listed in the bean class table, which lets the class registry create it by its
 * alias and reach its parts as properties.
 */
#pragma once

// The whole catalogue. Plain fields: it notifies nothing.

#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>

namespace qor::beans {

// Derives from QObject directly, not from NotifyingRecord, and its properties have no NOTIFY
// signal. A QML binding on one of them reads the value but is not run again when a setter replaces
// it, so code that swaps in new data must refresh its readers by other means.
class AllDataBean : public QObject {
    Q_OBJECT
    Q_PROPERTY(int version READ version WRITE setVersion)
    Q_PROPERTY(runtime::amf::ListPtr categories READ categories WRITE setCategories)
    Q_PROPERTY(runtime::amf::ListPtr showroomsBean READ showroomsBean WRITE setShowroomsBean)
    Q_PROPERTY(runtime::amf::ListPtr accessoryGroups READ accessoryGroups WRITE setAccessoryGroups)
    Q_PROPERTY(runtime::amf::ListPtr galleryGroups READ galleryGroups WRITE setGalleryGroups)
    Q_PROPERTY(runtime::amf::ListPtr insurances READ insurances WRITE setInsurances)
    Q_PROPERTY(runtime::amf::ListPtr regions READ regions WRITE setRegions)
    Q_PROPERTY(runtime::amf::ListPtr socialMediaBrandBean READ socialMediaBrandBean WRITE setSocialMediaBrandBean)
    Q_PROPERTY(runtime::amf::ListPtr appStoreInfo READ appStoreInfo WRITE setAppStoreInfo)
    Q_PROPERTY(
        runtime::amf::ObjectPtr mechaniqueDropDownBean READ mechaniqueDropDownBean WRITE setMechaniqueDropDownBean)
    Q_PROPERTY(runtime::amf::ObjectPtr allMaintenanceBean READ allMaintenanceBean WRITE setAllMaintenanceBean)
    Q_PROPERTY(runtime::amf::ListPtr allNews READ allNews WRITE setAllNews)
    Q_PROPERTY(runtime::amf::ListPtr allSpecsType READ allSpecsType WRITE setAllSpecsType)
    Q_PROPERTY(runtime::amf::ListPtr insurancesNumbers READ insurancesNumbers WRITE setInsurancesNumbers)
    Q_PROPERTY(runtime::amf::ListPtr rentalCars READ rentalCars WRITE setRentalCars)
    Q_PROPERTY(runtime::amf::ListPtr question READ question WRITE setQuestion)
public:
    // The parent is optional; the bean table's factory creates the object without one and leaves
    // ownership to the ObjectPtr around it.
    explicit AllDataBean(QObject* parent = nullptr);
    ~AllDataBean() override;

    int version() const { return m_version; }
    // Stores the number as given. A lower or repeated version is accepted, and the lists are not
    // touched, so version and contents must be set together by the caller.
    void setVersion(int value) { m_version = value; }
    // The list getters return the pointer held here, which says nothing about the class of the
    // elements; a reader has to know or test what it takes out.
    runtime::amf::ListPtr categories() const { return m_categories; }
    // Replaces the whole list rather than adding to the present one, and the same holds for the
    // other list setters. Fetching a list before this call does not give the new one: fetch it
    // again.
    void setCategories(const runtime::amf::ListPtr& value) { m_categories = value; }
    runtime::amf::ListPtr showroomsBean() const { return m_showroomsBean; }
    void setShowroomsBean(const runtime::amf::ListPtr& value) { m_showroomsBean = value; }
    runtime::amf::ListPtr accessoryGroups() const { return m_accessoryGroups; }
    void setAccessoryGroups(const runtime::amf::ListPtr& value) { m_accessoryGroups = value; }
    runtime::amf::ListPtr galleryGroups() const { return m_galleryGroups; }
    void setGalleryGroups(const runtime::amf::ListPtr& value) { m_galleryGroups = value; }
    runtime::amf::ListPtr insurances() const { return m_insurances; }
    void setInsurances(const runtime::amf::ListPtr& value) { m_insurances = value; }
    runtime::amf::ListPtr regions() const { return m_regions; }
    void setRegions(const runtime::amf::ListPtr& value) { m_regions = value; }
    runtime::amf::ListPtr socialMediaBrandBean() const { return m_socialMediaBrandBean; }
    void setSocialMediaBrandBean(const runtime::amf::ListPtr& value) { m_socialMediaBrandBean = value; }
    runtime::amf::ListPtr appStoreInfo() const { return m_appStoreInfo; }
    void setAppStoreInfo(const runtime::amf::ListPtr& value) { m_appStoreInfo = value; }
    runtime::amf::ObjectPtr mechaniqueDropDownBean() const { return m_mechaniqueDropDownBean; }
    // Takes an ObjectPtr of whatever class without testing it, as setAllMaintenanceBean() does, so
    // a reader that needs a particular bean must check the class before using its members.
    void setMechaniqueDropDownBean(const runtime::amf::ObjectPtr& value) { m_mechaniqueDropDownBean = value; }
    runtime::amf::ObjectPtr allMaintenanceBean() const { return m_allMaintenanceBean; }
    void setAllMaintenanceBean(const runtime::amf::ObjectPtr& value) { m_allMaintenanceBean = value; }
    runtime::amf::ListPtr allNews() const { return m_allNews; }
    void setAllNews(const runtime::amf::ListPtr& value) { m_allNews = value; }
    runtime::amf::ListPtr allSpecsType() const { return m_allSpecsType; }
    void setAllSpecsType(const runtime::amf::ListPtr& value) { m_allSpecsType = value; }
    runtime::amf::ListPtr insurancesNumbers() const { return m_insurancesNumbers; }
    void setInsurancesNumbers(const runtime::amf::ListPtr& value) { m_insurancesNumbers = value; }
    runtime::amf::ListPtr rentalCars() const { return m_rentalCars; }
    void setRentalCars(const runtime::amf::ListPtr& value) { m_rentalCars = value; }
    runtime::amf::ListPtr question() const { return m_question; }
    void setQuestion(const runtime::amf::ListPtr& value) { m_question = value; }

private:
    Q_DISABLE_COPY(AllDataBean)

    int m_version = 0;
    // No list is created for these members, unlike the picture lists of AllMaintenanceBean. Until
    // a setter has run they are default-constructed pointers, so test them before use.
    runtime::amf::ListPtr m_categories;
    runtime::amf::ListPtr m_showroomsBean;
    runtime::amf::ListPtr m_accessoryGroups;
    runtime::amf::ListPtr m_galleryGroups;
    runtime::amf::ListPtr m_insurances;
    runtime::amf::ListPtr m_regions;
    runtime::amf::ListPtr m_socialMediaBrandBean;
    runtime::amf::ListPtr m_appStoreInfo;
    runtime::amf::ObjectPtr m_mechaniqueDropDownBean;
    runtime::amf::ObjectPtr m_allMaintenanceBean;
    runtime::amf::ListPtr m_allNews;
    runtime::amf::ListPtr m_allSpecsType;
    runtime::amf::ListPtr m_insurancesNumbers;
    runtime::amf::ListPtr m_rentalCars;
    runtime::amf::ListPtr m_question;
};

} // namespace qor::beans
