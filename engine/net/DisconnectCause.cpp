/*
 * Maps disconnect causes to printable names, and the server's numeric reasons to the causes a
 * client reports. Both switches have no default, so a compiler that warns on unhandled enumerators
 * can point out a missing case, and values outside the enum reach the return after the switch.
 */
#include "engine/net/DisconnectCause.h"

namespace Engine::Net {

const char* DisconnectCauseName(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::None: return "None";
    case DisconnectCause::Exception: return "Exception";
    case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    case DisconnectCause::ServerTimeout: return "ServerTimeout";
    case DisconnectCause::ClientTimeout: return "ClientTimeout";
    case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
    case DisconnectCause::DisconnectByServerReasonUnknown: return "DisconnectByServerReasonUnknown";
    case DisconnectCause::MaxCcuReached: return "MaxCcuReached";
    case DisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
    case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    case DisconnectCause::DisconnectByOperationLimit: return "DisconnectByOperationLimit";
    case DisconnectCause::DisconnectByDisconnectMessage: return "DisconnectByDisconnectMessage";
  }
  return "Unknown";
}

DisconnectCause CauseFromServerReason(std::uint32_t reason) {
  // The number may match no enumerator; the cast is still well defined because the enum has a
  // fixed underlying type.
  switch (static_cast<ServerReason>(reason)) {
    case ServerReason::Shutdown: return DisconnectCause::DisconnectByServerLogic;
    case ServerReason::ServerFull: return DisconnectCause::MaxCcuReached;
    case ServerReason::VersionMismatch: return DisconnectCause::InvalidAuthentication;
    // Several reasons share one cause, so a cause cannot be turned back into its reason.
    case ServerReason::HandshakeTimeout:
    case ServerReason::Silent: return DisconnectCause::ServerTimeout;
    case ServerReason::TooManyOffences:
    case ServerReason::OverBudget: return DisconnectCause::DisconnectByOperationLimit;
    case ServerReason::Undeliverable: return DisconnectCause::DisconnectByServerLogic;
  }
  // Zero lands here too, as no reason has that number.
  return DisconnectCause::DisconnectByServerReasonUnknown;
}

}  // namespace Engine::Net
