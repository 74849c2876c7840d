#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The one record of the game's state. Every window reads and writes its fields
// directly. Texts hold UTF-8.
struct GameStateRecord {
    std::int16_t SoundOn = 0;
    std::string GameDir;
    std::string PlayerName;
    std::int16_t CurRoom = 0;
    std::string NewLine;
    std::string ConvText1;
    std::string ConvText2;
    std::string ConvText3;
    std::string ConvText4;
    std::int16_t GunPlace = 0;
    std::int16_t CameraCase = 0;
    std::int16_t HallVisited = 0;
    std::int16_t Gate2Visits = 0;
    std::int16_t Gate3Visits = 0;
    std::int16_t MissionStage = 0;
    std::int16_t TaxiDest = 0;
    std::int16_t MetBoss = 0;
    std::int16_t LockpickGone = 0;
    std::int16_t HasAshtray = 0;
    std::string TypedAddr;
    std::int16_t DoorPicked = 0;
    std::int16_t HasPaper = 0;
    std::int16_t AgentTalk = 0;
    std::int16_t FightStage = 0;
    std::int16_t AgentShot = 0;
    std::int16_t HasNote = 0;
    std::int16_t DocShown = 0;
    std::string DocText;
    std::int16_t PagesRead = 0;
    std::int16_t SoundStage = 0;
    std::int16_t TicketStage = 0;
    std::int16_t TravelAgentMet = 0;
    std::int16_t LondonPurchase = 0;
    std::int16_t HasRomeTicket = 0;
    std::int16_t HasLondonTicket = 0;
    std::int16_t AttendantPos = 0;
    std::int16_t FlightStage = 0;
    std::int16_t Trolley = 0;
    std::int16_t SeenTalking = 0;
    std::int16_t TrolleyCall = 0;
    std::int16_t Gate4Visited = 0;
    std::int16_t HasBodyNote = 0;
    std::int16_t JacketBloody = 0;
    std::int16_t Overheard = 0;
    std::int16_t MoleNamed = 0;
    std::int16_t FileMode = 0;
};

extern GameStateRecord GameState;

// A field of the record by name, for saving, loading and the test scripts.
struct GameStateField {
    const char* name;
    std::variant<std::int16_t GameStateRecord::*, std::string GameStateRecord::*> member;
};

// All 46 fields in the record's order.
const std::vector<GameStateField>& gameStateFields();
const GameStateField* findGameStateField(const std::string& name);
