#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "support/self_signed_certificate.h"

// An HTTP/1.1 server on 127.0.0.1 with an ephemeral port, owned by one test:
// it listens from its constructor, runs on threads of its own (one accepting,
// one per connection) and stops in its destructor, ending every connection,
// delays and never-answered requests included.
//
//   LoopbackServer server([](const RecordedRequest& request) {
//     return Response::text("HTTP/1.1 200 OK", "hello");
//   });
//   fetch(server.url("/a?b=1"));
//   EXPECT_EQ(server.requests().at(0).request_line, "GET /a?b=1 HTTP/1.1");
//
// Every request is recorded exactly as its bytes arrived before the handler
// runs: the request line, the header lines in order and the body (chunked
// request bodies are recorded both raw and decoded). Connections are kept alive
// for further requests unless the response says otherwise.
//
// Proxy tests: the server records absolute-form request lines
// ("GET http://host/x HTTP/1.1") like any other and answers them through the
// handler. A CONNECT request goes to the handler too; when its answer has a
// 2xx status, the server plays the origin behind the tunnel: the connection
// turns into a TLS server with this server's certificate, and the requests
// that follow on it are recorded (through_tunnel set) and answered by the
// handler as well.
//
// TLS: Transport::tls serves HTTPS from the first byte with a self-signed
// certificate for 127.0.0.1 and localhost, made when the server starts;
// certificate_pem() is what a client must trust. CertificateValidity::expired
// serves one that expired a day ago instead.

struct HeaderLine {
  std::string name;
  std::string value;
};

struct RecordedRequest {
  std::string raw;                  // every byte received for this request, framing included
  std::string request_line;         // without its CR LF, e.g. "GET /a HTTP/1.1"
  std::string method;               // "GET", "CONNECT", ...
  std::string target;               // "/a", "http://h:1/a" (absolute form), "h:443" (CONNECT)
  std::string header_block;         // the header lines as received, each ending CR LF, without the blank line
  std::vector<HeaderLine> headers;  // parsed from header_block, in order; values without surrounding blanks
  std::string body;                 // decoded when the request was chunked
  bool through_tunnel = false;      // arrived inside a CONNECT tunnel

  // Value of the first header of that name (any case); nullopt when absent.
  std::optional<std::string> header(std::string_view name) const;
  // Number of headers with that name (any case).
  std::size_t header_count(std::string_view name) const;
};

enum class BodyFraming {
  content_length,   // adds "Content-Length: <size>" unless the headers already hold a Content-Length
  chunked,          // adds "Transfer-Encoding: chunked" and sends the body in chunks of chunk_size
  close_delimited,  // no length; the connection closes after the body
  as_given,         // sends the headers and body exactly as given, adds nothing
};

struct Response {
  std::string status_line = "HTTP/1.1 200 OK";     // without CR LF
  std::vector<HeaderLine> headers;                 // sent in this order as "name: value"
  std::string body;                                // any bytes, zeros included; not sent for HEAD
  std::shared_ptr<const std::string> shared_body;  // sent instead of body when set; spares copying big bodies
  BodyFraming framing = BodyFraming::content_length;
  std::size_t chunk_size = 0;  // chunked: 0 sends the body as one chunk

  std::chrono::milliseconds delay{0};          // wait before the status line
  std::size_t drip_bytes = 0;                  // slow drip: the body in pieces of this size...
  std::chrono::milliseconds drip_interval{0};  // ...with this pause before each piece
  std::optional<std::size_t>
      close_after_body_bytes;      // send the full head, only this many body bytes, then close
  bool never_answer = false;       // send nothing and hold the connection until the server stops
  std::optional<std::string> raw;  // send these bytes verbatim instead of a composed answer
  bool keep_alive = true;          // false: close the connection after this answer
  bool endless_body = false;       // sends body (drip applies) over and over until the client hangs up
  // Ends the connection with a reset (RST, SO_LINGER 0) instead of an orderly
  // close wherever this answer ends it (keep_alive false, close_after_body_bytes),
  // after a short pause in which the client reads what was sent.
  bool reset = false;

  static Response text(std::string status_line, std::string body, std::vector<HeaderLine> headers = {});
  static Response redirect(std::string status_line, std::string location);
};

using Handler = std::function<Response(const RecordedRequest&)>;

// A handler that gives the same answer to every request.
Handler always(Response response);

enum class Transport { plain, tls };

class LoopbackServer {
 public:
  explicit LoopbackServer(Handler handler, Transport transport = Transport::plain,
                          CertificateValidity validity = CertificateValidity::current);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>", then path.
  std::string url(std::string_view path = "/") const;
  // "127.0.0.1:<port>", the form a proxy setting takes.
  std::string host_port() const;
  // The PEM of the server's certificate (also used behind CONNECT tunnels).
  const std::string& certificate_pem() const { return certificate_.certificate_pem; }

  // A copy of every request recorded so far, in arrival order.
  std::vector<RecordedRequest> requests() const;
  std::size_t request_count() const;
  // Waits until at least count requests have arrived; false on time-out.
  bool wait_for_requests(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
  // Number of connections accepted so far.
  std::size_t connection_count() const;

 private:
  class Connection;

  void accept_loop();
  void serve(Connection& connection);
  // Sends the reset the response asks for; the caller then closes the connection.
  void end_connection(Connection& connection, const Response& response);
  void record(RecordedRequest request);
  // Sleeps for the duration unless the server stops first; false when stopping.
  bool pause(std::chrono::milliseconds duration);
  bool stopping() const;

  Handler handler_;
  Transport transport_;
  SelfSignedCertificate certificate_;
  std::shared_ptr<void> tls_context_;  // SSL_CTX, kept opaque to spare users OpenSSL's headers
  int listen_fd_ = -1;
  int port_ = 0;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  std::vector<RecordedRequest> requests_;
  std::size_t connections_ = 0;
  std::list<int> open_fds_;
  std::list<std::thread> connection_threads_;
  std::thread accept_thread_;
};

// A loopback port that nothing listens on (bound once, then released).
int unused_loopback_port();
