#pragma once

// Forward declarations of the game's classes, for headers that name a class without needing its
// definition. A forward declaration of a game class goes here, not in the header that uses it.
// Engine and library classes are in Host/Forward.h and Library/Forward.h.

namespace Quorvane::Kestravon::App::Bank {
class BankDepositTypeDialog;
} // namespace Quorvane::Kestravon::App::Bank

namespace Quorvane::Kestravon::App::Coding {
class AppAuctionDialog;
class AppCompleteDialog;
class AutoClicker;
class CodebaseHelper;
class PcCoderDialog;
class PcCoderScript;
class ProgramTypeDialog;
} // namespace Quorvane::Kestravon::App::Coding

namespace Quorvane::Kestravon::App::ConfCompetitions {
class Competition;
class ConfCompetitionItemView;
class ConfCompetitionListDialog;
class ConfCompetitionPcCoderScript;
class ConferenceListenDialog;
class ConferenceTalkDialog;
class ConferenceTextList;
struct EventRewards;
class FallingColumn;
class WinDialog;
} // namespace Quorvane::Kestravon::App::ConfCompetitions

namespace Quorvane::Kestravon::App::ConfCompetitions::Model {
class ConfCompetition;
} // namespace Quorvane::Kestravon::App::ConfCompetitions::Model

namespace Quorvane::Kestravon::App::Data {
class App;
class DevDataHelper;
class Programm;
class SaveBackups;
} // namespace Quorvane::Kestravon::App::Data

namespace Quorvane::Kestravon::App::Help {
class HelpView;
class HelpViewSkin;
} // namespace Quorvane::Kestravon::App::Help

namespace Quorvane::Kestravon::App::Helpers {
class SavingHelper;
} // namespace Quorvane::Kestravon::App::Helpers

namespace Quorvane::Kestravon::App::Office {
class NewOrderItemView;
class Order;
class Workplace;
class WorkplaceItemView;
class WorkplaceSceneView;
} // namespace Quorvane::Kestravon::App::Office

namespace Quorvane::Kestravon::App::PlayerState {
class NewLevelItem;
} // namespace Quorvane::Kestravon::App::PlayerState

namespace Quorvane::Kestravon::App::PlayerState::Foods {
class Food;
} // namespace Quorvane::Kestravon::App::PlayerState::Foods

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {
struct PcConfig;
class PcUpgrade;
} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades

namespace Quorvane::Kestravon::App::PlayerState::Recreations {
class Recreation;
} // namespace Quorvane::Kestravon::App::PlayerState::Recreations

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {
class PurchaseItem;
class Upgrade;
} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades

namespace Quorvane::Kestravon::App::Scene {
class CommonScene;
class PauseDialog;
class SaveFileDialog;
class SceneDialogs;
} // namespace Quorvane::Kestravon::App::Scene

namespace Quorvane::Kestravon::App::Shop {
class PurchaseItemsListDialog;
class PurchaseItemsListDialogSelect;
struct Refusal;
} // namespace Quorvane::Kestravon::App::Shop

namespace Quorvane::Kestravon::App::View {
class BonusView;
class LocationButtonScript;
class LocationButtonsParent;
} // namespace Quorvane::Kestravon::App::View
