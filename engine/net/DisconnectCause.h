#pragma once
// Why a connection ended, as the client reports it. The server states its reason in the
// ENet disconnect data (ServerReason); a connection that ENet gives up is a time-out.
#include <cstdint>

namespace Engine::Net {

enum class DisconnectCause {
  None,
  Exception,                        // the transport failed
  ExceptionOnConnect,               // nothing answered at the address
  ServerTimeout,                    // the server stopped hearing this client
  ClientTimeout,                    // this client stopped hearing the server
  DisconnectByServerLogic,          // the server closed the connection on purpose (shutdown)
  DisconnectByServerReasonUnknown,  // the server closed it without a known reason
  MaxCcuReached,                    // the server is full
  InvalidAuthentication,            // protocol or app version refused
  DisconnectByClientLogic,          // this game asked to disconnect
  DisconnectByOperationLimit,       // the server dropped a client that sent too many bad messages
  DisconnectByDisconnectMessage,    // the server announced the disconnect with a message
};

// Codes the server puts in the ENet disconnect data. Zero never goes on the wire: ENet's
// own time-outs report zero.
enum class ServerReason : std::uint32_t {
  Shutdown = 1,
  ServerFull = 2,
  VersionMismatch = 3,
  HandshakeTimeout = 4,
  TooManyOffences = 5,
  Silent = 6,         // nothing heard from the client within the disconnect time-out
  OverBudget = 7,     // the client asked the server to keep more bytes than its budget
  Undeliverable = 8,  // a reply could not be queued for the client (too far behind)
};

const char* DisconnectCauseName(DisconnectCause cause);
DisconnectCause CauseFromServerReason(std::uint32_t reason);

}  // namespace Engine::Net
