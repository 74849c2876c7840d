/*
 * Holds the one global game record and a table from field names to members, so that code can reach
 * a field by its text name and find out its type from the variant.
 */
#include "frame/GameState.h"

GameStateRecord GameState;

// Name and member come from one token and cannot drift apart: FIELD(CurRoom) gives {"CurRoom",
// &GameStateRecord::CurRoom}.
#define FIELD(n) GameStateField{#n, &GameStateRecord::n}

const std::vector<GameStateField>& gameStateFields() {
    // Built at the first call and kept until exit, so the pointers findGameStateField hands out
    // stay valid.
    static const std::vector<GameStateField> fields = {
        FIELD(SoundOn),      FIELD(GameDir),        FIELD(PlayerName),    FIELD(CurRoom),
        FIELD(NewLine),      FIELD(ConvText1),      FIELD(ConvText2),     FIELD(ConvText3),
        FIELD(ConvText4),    FIELD(GunPlace),       FIELD(CameraCase),    FIELD(HallVisited),
        FIELD(Gate2Visits),  FIELD(Gate3Visits),    FIELD(MissionStage),  FIELD(TaxiDest),
        FIELD(MetBoss),      FIELD(LockpickGone),   FIELD(HasAshtray),    FIELD(TypedAddr),
        FIELD(DoorPicked),   FIELD(HasPaper),       FIELD(AgentTalk),     FIELD(FightStage),
        FIELD(AgentShot),    FIELD(HasNote),        FIELD(DocShown),      FIELD(DocText),
        FIELD(PagesRead),    FIELD(SoundStage),     FIELD(TicketStage),   FIELD(TravelAgentMet),
        FIELD(LondonPurchase), FIELD(HasRomeTicket), FIELD(HasLondonTicket), FIELD(AttendantPos),
        FIELD(FlightStage),  FIELD(Trolley),        FIELD(SeenTalking),   FIELD(TrolleyCall),
        FIELD(Gate4Visited), FIELD(HasBodyNote),    FIELD(JacketBloody),  FIELD(Overheard),
        FIELD(MoleNamed),    FIELD(FileMode),
    };
    return fields;
}

#undef FIELD

// The match is exact, case included. An unknown name gives null.
const GameStateField* findGameStateField(const std::string& name) {
    for (const auto& f : gameStateFields()) {
        if (name == f.name) return &f;
    }
    return nullptr;
}
