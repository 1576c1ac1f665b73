#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace {

// Long enough for a loopback client to read what was sent before the reset
// would make its system throw the unread bytes away.
constexpr std::chrono::milliseconds read_before_reset{200};

// Sizes are compared first, so std::equal never reads past b. The cast keeps std::tolower from
// being given a negative char.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Strips spaces and tabs from both ends; text made only of blanks gives an empty string.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

struct SslFree {
  void operator()(SSL* ssl) const { SSL_free(ssl); }
};

// Reads the PEM certificate and key from memory and throws if either fails to parse or the context
// refuses it. The shared_ptr<void> still frees the context with SSL_CTX_free.
std::shared_ptr<void> make_tls_context(const SelfSignedCertificate& certificate) {
  std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  if (!context) throw std::runtime_error("loopback server: no TLS context");
  std::unique_ptr<BIO, decltype(&BIO_free)> cert_bio(
      BIO_new_mem_buf(certificate.certificate_pem.data(),
                      static_cast<int>(certificate.certificate_pem.size())),
      BIO_free);
  std::unique_ptr<BIO, decltype(&BIO_free)> key_bio(
      BIO_new_mem_buf(certificate.private_key_pem.data(),
                      static_cast<int>(certificate.private_key_pem.size())),
      BIO_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(
      PEM_read_bio_X509(cert_bio.get(), nullptr, nullptr, nullptr), X509_free);
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      PEM_read_bio_PrivateKey(key_bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
  if (!cert || !key || SSL_CTX_use_certificate(context.get(), cert.get()) != 1 ||
      SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1) {
    throw std::runtime_error("loopback server: certificate refused");
  }
  return context;
}

// Looks only at the character after the first space: "HTTP/1.1 200 OK" is true, "HTTP/1.1 407 ..."
// is false, and a line without a space is false.
bool has_2xx_status(std::string_view status_line) {
  const auto blank = status_line.find(' ');
  return blank != std::string_view::npos && blank + 1 < status_line.size() && status_line[blank + 1] == '2';
}

std::string chunk_encoded(std::string_view body, std::size_t chunk_size) {
  // A chunk_size of 0 puts the whole body in one chunk; the max with 1 keeps the step positive.
  if (chunk_size == 0) chunk_size = std::max<std::size_t>(body.size(), 1);
  std::string wire;
  static constexpr char hex_digits[] = "0123456789abcdef";
  for (std::size_t at = 0; at < body.size(); at += chunk_size) {
    const auto piece = body.substr(at, chunk_size);
    std::string size_text;
    // The size in lowercase hex without leading zeros. For example, 26 bytes with a chunk_size of
    // 10 give "a", "a" and "6" chunks, then the terminator; an empty body is the terminator alone.
    for (auto n = piece.size(); n > 0; n /= 16) size_text.insert(size_text.begin(), hex_digits[n % 16]);
    wire += size_text + "\r\n";
    wire += piece;
    wire += "\r\n";
  }
  return wire + "0\r\n\r\n";
}

bool has_header(const std::vector<HeaderLine>& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const HeaderLine& line) { return equal_ignoring_case(line.name, name); });
}

// head runs through the closing CR LF CR LF. The method is the text up to the first space, and the
// target lies between the first and second spaces. header_block drops the request line and the
// final four bytes: "GET / HTTP/1.1\r\n\r\n" gives line_end 14 and substr(16, 0), so an empty
// block. Order and duplicates of header lines are kept, and a line without a colon becomes a name
// with an empty value.
void parse_head(std::string_view head, RecordedRequest& request) {
  const auto line_end = head.find("\r\n");
  request.request_line = std::string(head.substr(0, line_end));
  const auto first_blank = request.request_line.find(' ');
  const auto second_blank = request.request_line.find(' ', first_blank + 1);
  request.method = request.request_line.substr(0, first_blank);
  if (first_blank != std::string::npos) {
    request.target = request.request_line.substr(first_blank + 1, second_blank - first_blank - 1);
  }
  request.header_block = std::string(head.substr(line_end + 2, head.size() - line_end - 4));
  std::string_view rest = request.header_block;
  while (!rest.empty()) {
    const auto end = rest.find("\r\n");
    const auto line = rest.substr(0, end);
    const auto colon = line.find(':');
    request.headers.push_back({std::string(line.substr(0, colon)), colon == std::string_view::npos
                                                                       ? std::string()
                                                                       : trimmed(line.substr(colon + 1))});
    // The min covers a last line with no CR LF, where end is npos.
    rest.remove_prefix(std::min(rest.size(), end + 2));
  }
}

}  // namespace

// The first match, compared without case; nullopt if no header has that name.
std::optional<std::string> RecordedRequest::header(std::string_view name) const {
  for (const auto& line : headers) {
    if (equal_ignoring_case(line.name, name)) return line.value;
  }
  return std::nullopt;
}

// Counts every line with the name, so a test can see duplicated headers.
std::size_t RecordedRequest::header_count(std::string_view name) const {
  return static_cast<std::size_t>(std::count_if(headers.begin(), headers.end(), [&](const HeaderLine& line) {
    return equal_ignoring_case(line.name, name);
  }));
}

Response Response::text(std::string status_line, std::string body, std::vector<HeaderLine> headers) {
  Response response;
  response.status_line = std::move(status_line);
  response.body = std::move(body);
  response.headers = std::move(headers);
  return response;
}

Response Response::redirect(std::string status_line, std::string location) {
  return text(std::move(status_line), "", {{"Location", std::move(location)}});
}

// Hands out a copy of the same response for every request.
Handler always(Response response) {
  return [response = std::move(response)](const RecordedRequest&) { return response; };
}

// One accepted socket, plain or under TLS, with the bytes read but not yet used.
class LoopbackServer::Connection {
 public:
  explicit Connection(int fd) : fd_(fd) {}
  // The SSL object is freed before the descriptor it reads from is closed.
  ~Connection() {
    ssl_.reset();
    ::close(fd_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The close that follows sends a reset and drops whatever is still unsent.
  void reset_on_close() {
    // Linger on with a zero timeout.
    const linger abort_at_once{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abort_at_once, sizeof abort_at_once);
  }

  // Replaces any earlier SSL object. Returns false if SSL_new, binding it to the descriptor, or
  // the blocking handshake fails.
  bool start_tls(void* context) {
    ssl_.reset(SSL_new(static_cast<SSL_CTX*>(context)));
    return ssl_ && SSL_set_fd(ssl_.get(), fd_) == 1 && SSL_accept(ssl_.get()) == 1;
  }

  // Reads more bytes into buffer; false at the end of the stream or on an error.
  bool fill() {
    char chunk[64 * 1024];
    const long got = ssl_ ? SSL_read(ssl_.get(), chunk, sizeof chunk) : ::recv(fd_, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(got));
    return true;
  }

  // Reads until the buffer holds at least size bytes; false if the stream ends first.
  bool ensure(std::size_t size) {
    while (buffer.size() < size) {
      if (!fill()) return false;
    }
    return true;
  }

  // Position of the next CR LF at or after from, reading as needed; npos at the end of the stream.
  std::size_t line_end(std::size_t from) {
    std::size_t end;
    while ((end = buffer.find("\r\n", from)) == std::string::npos) {
      if (!fill()) return std::string::npos;
    }
    return end;
  }

  // Loops over partial writes. MSG_NOSIGNAL makes a hung-up peer an error rather than a SIGPIPE.
  bool write(std::string_view bytes) {
    while (!bytes.empty()) {
      const long sent = ssl_ ? SSL_write(ssl_.get(), bytes.data(), static_cast<int>(bytes.size()))
                             : ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  // May already hold the start of the client's next, pipelined request.
  std::string buffer;
  bool tunnel = false;

 private:
  int fd_;
  std::unique_ptr<SSL, SslFree> ssl_;
};

namespace {

// Reads a chunked body that begins at buffer[at]; the position after its last CR LF, or npos.
std::size_t read_chunked_body(auto& connection, std::size_t at, std::string& body) {
  // Each size line is read as hex, and strtoul stops at the first non-hex character, so "1a;x"
  // gives 26. ensure waits for the data plus the CR LF that follows it.
  for (;;) {
    const auto end = connection.line_end(at);
    if (end == std::string::npos) return end;
    const auto size = std::strtoul(connection.buffer.substr(at, end - at).c_str(), nullptr, 16);
    at = end + 2;
    if (size == 0) break;
    if (!connection.ensure(at + size + 2)) return std::string::npos;
    body.append(connection.buffer, at, size);
    at += size + 2;
  }
  for (;;) {  // trailer lines up to the blank line
    const auto end = connection.line_end(at);
    if (end == std::string::npos) return end;
    const bool blank = end == at;
    at = end + 2;
    if (blank) return at;
  }
}

// Reads until a blank line ends the head. Expect: 100-continue is answered before any body is
// read, because the client may hold the body back until then. Chunked encoding wins over
// Content-Length, and with neither there is no body. raw keeps exactly this request's bytes, and
// the erase leaves any pipelined rest in the buffer.
std::optional<RecordedRequest> read_request(auto& connection) {
  std::size_t head_end;
  while ((head_end = connection.buffer.find("\r\n\r\n")) == std::string::npos) {
    if (!connection.fill()) return std::nullopt;
  }
  RecordedRequest request;
  parse_head(std::string_view(connection.buffer).substr(0, head_end + 4), request);
  if (const auto expect = request.header("Expect"); expect && equal_ignoring_case(*expect, "100-continue")) {
    connection.write("HTTP/1.1 100 Continue\r\n\r\n");
  }
  std::size_t end = head_end + 4;
  const auto encoding = request.header("Transfer-Encoding");
  if (encoding && equal_ignoring_case(*encoding, "chunked")) {
    end = read_chunked_body(connection, end, request.body);
    if (end == std::string::npos) return std::nullopt;
  } else if (const auto length = request.header("Content-Length")) {
    const auto size = std::strtoul(length->c_str(), nullptr, 10);
    if (!connection.ensure(end + size)) return std::nullopt;
    request.body = connection.buffer.substr(end, size);
    end += size;
  }
  request.raw = connection.buffer.substr(0, end);
  connection.buffer.erase(0, end);
  return request;
}

// shared_body, when set, wins over body.
const std::string& body_of(const Response& response) {
  return response.shared_body ? *response.shared_body : response.body;
}

// The Content-Length is the full body's size, also when close_after_body_bytes later cuts the
// body, so the client gets fewer bytes than announced. A Content-Length or Connection header set
// by the handler is not doubled.
std::string composed_head(const Response& response) {
  auto headers = response.headers;
  if (response.framing == BodyFraming::content_length && !has_header(headers, "Content-Length")) {
    headers.push_back({"Content-Length", std::to_string(body_of(response).size())});
  } else if (response.framing == BodyFraming::chunked) {
    headers.push_back({"Transfer-Encoding", "chunked"});
  }
  if (!response.keep_alive || response.framing == BodyFraming::close_delimited) {
    if (!has_header(headers, "Connection")) headers.push_back({"Connection", "close"});
  }
  std::string head = response.status_line + "\r\n";
  for (const auto& line : headers) head += line.name + ": " + line.value + "\r\n";
  return head + "\r\n";
}

}  // namespace

// The certificate and TLS context are made for plain transport too. The zeroed address has port 0,
// so bind takes a free port, and getsockname reads it back.
LoopbackServer::LoopbackServer(Handler handler, Transport transport, CertificateValidity validity)
    : handler_(std::move(handler)),
      transport_(transport),
      certificate_(make_self_signed_certificate(validity)) {
  std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test run
  tls_context_ = make_tls_context(certificate_);
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listen_fd_, 64) != 0 ||
      ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (listen_fd_ >= 0) ::close(listen_fd_);
    throw std::runtime_error("loopback server: cannot listen");
  }
  port_ = ntohs(address.sin_port);
  accept_thread_ = std::thread([this] { accept_loop(); });
}

// stopping_ is set under the lock, so accept_loop sees it. The shutdowns unblock reads in the
// connection threads, and the notify cuts their pauses short.
LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (const int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);
  }
  changed_.notify_all();
  ::shutdown(listen_fd_, SHUT_RDWR);
  // The accept thread is joined first because it appends to connection_threads_; after that the
  // vector no longer changes.
  accept_thread_.join();
  for (auto& thread : connection_threads_) thread.join();
  ::close(listen_fd_);
}

std::string LoopbackServer::url(std::string_view path) const {
  return (transport_ == Transport::tls ? "https://" : "http://") + host_port() + std::string(path);
}

std::string LoopbackServer::host_port() const { return "127.0.0.1:" + std::to_string(port_); }

std::vector<RecordedRequest> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t LoopbackServer::request_count() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

// True if count requests were recorded before the timeout.
bool LoopbackServer::wait_for_requests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

std::size_t LoopbackServer::connection_count() const {
  std::lock_guard lock(mutex_);
  return connections_;
}

bool LoopbackServer::stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

// True after the full duration; false as soon as stopping_ is set, and at once if it already is.
bool LoopbackServer::pause(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  return !changed_.wait_for(lock, duration, [&] { return stopping_; });
}

void LoopbackServer::record(RecordedRequest request) {
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
  }
  changed_.notify_all();
}

void LoopbackServer::accept_loop() {
  for (;;) {
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    // The lock is taken only after accept returns, so a blocked accept holds nothing.
    std::lock_guard lock(mutex_);
    if (stopping_) {
      if (fd >= 0) ::close(fd);
      return;
    }
    // A failed accept while the server is running is skipped and the loop waits again.
    if (fd < 0) continue;
    ++connections_;
    open_fds_.push_back(fd);
    connection_threads_.emplace_back([this, fd] {
      {
        Connection connection(fd);
        serve(connection);
        std::lock_guard lock(mutex_);
        open_fds_.remove(fd);  // before the descriptor closes, so that stop never touches a reused number
      }
    });
  }
}

// Each request is recorded before the handler runs, so a test sees it even if the answer is
// delayed or never comes. A stop during any pause ends the connection. never_answer holds the
// socket open until the server stops. raw bytes are sent exactly as given.
void LoopbackServer::serve(Connection& connection) {
  if (transport_ == Transport::tls && !connection.start_tls(tls_context_.get())) return;
  for (;;) {
    auto request = read_request(connection);
    if (!request) return;
    request->through_tunnel = connection.tunnel;
    record(*request);
    const Response response = handler_(*request);
    if (!pause(response.delay)) return;
    if (response.never_answer) {
      pause(std::chrono::hours(24));
      return;
    }
    if (response.raw) {
      if (!connection.write(*response.raw)) return;
      if (!response.keep_alive) {
        end_connection(connection, response);
        return;
      }
      continue;
    }
    std::string encoded;
    std::string_view body;
    // A HEAD request gets the head only, with the Content-Length of the body it would have had.
    if (request->method != "HEAD") {
      if (response.framing == BodyFraming::chunked) {
        encoded = chunk_encoded(body_of(response), response.chunk_size);
      }
      body = response.framing == BodyFraming::chunked ? std::string_view(encoded) : body_of(response);
    }
    if (response.close_after_body_bytes) body = body.substr(0, *response.close_after_body_bytes);
    if (!connection.write(composed_head(response))) return;
    // With drip_bytes set, the body goes out in pieces of that size, each after drip_interval: 10
    // bytes dripped 4 at a time go out as 4, 4 and 2. Otherwise it goes in one write, and the max
    // with 1 keeps the step positive.
    const std::size_t piece =
        response.drip_bytes > 0 ? response.drip_bytes : std::max<std::size_t>(body.size(), 1);
    // endless_body repeats the body until a write fails; an empty body is not repeated, so the
    // loop cannot spin.
    do {
      for (std::size_t at = 0; at < body.size(); at += piece) {
        if (response.drip_bytes > 0 && !pause(response.drip_interval)) return;
        if (!connection.write(body.substr(at, piece))) return;
      }
    } while (response.endless_body && !body.empty());
    if (response.close_after_body_bytes || !response.keep_alive ||
        response.framing == BodyFraming::close_delimited) {
      end_connection(connection, response);
      return;
    }
    // After a 2xx answer to CONNECT, a TLS handshake runs on the same socket. Later requests on it
    // are marked through_tunnel.
    if (request->method == "CONNECT" && has_2xx_status(response.status_line)) {
      connection.buffer.clear();
      if (!connection.start_tls(tls_context_.get())) return;
      connection.tunnel = true;
    }
  }
}

// Without reset, the connection's destructor closes normally. With reset, the 200 ms wait lets the
// client read what was sent before the close sends a reset.
void LoopbackServer::end_connection(Connection& connection, const Response& response) {
  if (!response.reset) return;
  pause(read_before_reset);
  connection.reset_on_close();
}

// Binds port 0, reads back the port the kernel handed out, and closes the socket, so nothing from
// this call listens on that port afterwards.
int unused_loopback_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}
