#pragma once

#include <QString>

/// The keys of an inspection record, which the server and the device share.
namespace kob::key {

constexpr QLatin1String kHeader{"testata"};
constexpr QLatin1String kAnswers{"righe"};
constexpr QLatin1String kActions{"azioni"};

// In the header, and in answers or actions too.
constexpr QLatin1String kLocalNumber{"Checklist_app_id"};
constexpr QLatin1String kServerId{"Checklist_id"};
constexpr QLatin1String kUser{"Referente_id"};

constexpr QLatin1String kType{"Checklist_t_id"};
constexpr QLatin1String kLanguage{"Checklist_lingua"};
constexpr QLatin1String kSite{"Cantiere_id"};
constexpr QLatin1String kPlace{"Checklist_pk"};
constexpr QLatin1String kManagerName{"Checklist_referente_nome"};
constexpr QLatin1String kManagerSurname{"Checklist_referente_cognome"};
constexpr QLatin1String kDate{"Checklist_data_compilazione"};
constexpr QLatin1String kTitle{"Checklist_cantiere"};
constexpr QLatin1String kIsMeeting{"Checklist_riunione"};

// In answers and actions.
constexpr QLatin1String kDevicePhoto{"Checklist_app_foto"};

constexpr QLatin1String kQuestion{"Checklist_v_id"};
constexpr QLatin1String kResult{"Checklist_r_risultato"};
constexpr QLatin1String kAnswerPhoto{"Checklist_r_foto"};

constexpr QLatin1String kActionId{"Checklist_a_id"};
/// What the upload names the action's photo after: its position from 1, or else its server id.
constexpr QLatin1String kActionNumber{"Checklist_a_app_id"};
constexpr QLatin1String kObservation{"Checklist_a_osservazione"};
constexpr QLatin1String kActionTaken{"Checklist_a_azione"};
constexpr QLatin1String kInitials{"Checklist_a_referente_iniziali"};
constexpr QLatin1String kDueDate{"Checklist_a_data_compilazione"};
constexpr QLatin1String kState{"Checklist_a_stato"};
constexpr QLatin1String kActionPhoto{"Checklist_a_foto"};

} // namespace kob::key
