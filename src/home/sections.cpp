/*
 * Holds the fixed table behind the cards of the home page and hands out a read-only view of it.
 * Each entry joins the texts and picture of a card with the area that a user needs and the
 * function that creates its page. The code here does not check the area itself; it only supplies
 * it with the entry.
 */
#include "home/sections.h"

#include "documents/books_page.h"
#include "documents/manager_tools_page.h"
#include "documents/shared_experiences_page.h"
#include "home/news_page.h"
#include "inspections/action_tracker_page.h"
#include "inspections/inspection_list_page.h"
#include "meetings/meeting_list_page.h"

namespace kob {
namespace {

// The first entry names no area, which leaves the optional empty and the section open to all.
// Designated initialisers have to keep the order of the members in Section, so an area comes
// before the title. The creators are plain function pointers, so a lambda here cannot capture
// anything; the one for the news takes the Sync only to fit the signature and drops it.
constexpr Section kSections[] = {
    {.title = "DOCUMENTS",
     .description = "Read and consult HSE documents related to key HSE aspects.",
     .picture = "bg_libri.png",
     .createPage = creaPaginaManagerTools2},
    {.area = Area::ManagerTools,
     .title = "MANAGER'S TOOLS",
     .description = "Read and download all the HSE supplementary worksheet to be used by managers as tools "
                    "that can guide and help them to perform HSE activities.",
     .picture = "bg_manager_tools.png",
     .createPage = creaPaginaManagerTools},
    {.area = Area::ActionTracker,
     .title = "ACTION TRACKER",
     .description = "List of observations under user's responsibility requiring an action for the closure",
     .picture = "bg_action_tracker.png",
     .createPage = creaPaginaWalkAboutAzioni},
    {.area = Area::Inspections,
     .title = "INSPECTION",
     .description = "Checklists with the possibility of documenting all phases of the inspection, as well as "
                    "verbalize and take picture of each observed deviation.",
     .picture = "bg_checklist.png",
     .createPage = creaPaginaWalkAbout},
    {.area = Area::Meetings,
     .title = "MEETING",
     .description = "Standard tool for recording training activities, decision-making activities on the "
                    "operational phases and activities for sharing HSE aspects.",
     .picture = "bg_attendance.png",
     .createPage = creaPaginaAttendance},
    {.area = Area::SharedExperiences,
     .title = "SHARED ORVANE EXPERIENCES",
     .description = "User friendly database for sharing Lessons Learned, Safety Alerts, HSE Statistics, "
                    "Incidents, Safety Moments, Near Misses.",
     .picture = "",
     .createPage = creaPaginaSafetyMoments},
    {.area = Area::News,
     .title = "ORVANE NEWSFEED",
     .description = "Communications and news regarding the web app & relevant ORVANE activities. In this "
                    "section there is also the possibility to release suggestions or to ask questions.",
     .picture = "bg_neewfeed.png",
     .createPage = [](Scene& gg, Sync&) { return creaPaginaWebView(gg); }},
};

} // namespace

std::span<const Section> sections()
{
    // The table has static storage, so the span and the strings in it stay valid for the whole run
    // and nothing is copied.
    return kSections;
}

} // namespace kob
