"""The end-to-end scripts' loopback web servers: serve(port_file, respond)
answers every GET with respond(raw path, port) -> (status, body bytes) and
writes the port it listens on, on 127.0.0.1, to port_file once it listens."""
import http.server
import pathlib


def serve(port_file, respond):
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            status, body = respond(self.path, self.server.server_port)
            self.send_response(status)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    pathlib.Path(port_file).write_text(str(server.server_port))
    server.serve_forever()
