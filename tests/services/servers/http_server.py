"""A small HTTP server for the service tests, on 127.0.0.1 only.

Usage: http_server.py MODE LOGFILE [ROUTES]
  MODE answer: serves ROUTES (a JSON file: {"/path": {"status": 200, "body": "..."}},
       default 200 with "{}") and appends every request to LOGFILE as one JSON line
       (method, path, headers, the body, and the fields of a multipart form).
  MODE silent: accepts connections and never answers.
Prints "PORT <n>" once listening.
"""
import base64
import email.parser
import email.policy
import http.server
import json
import socket
import sys
import threading
import time


def form_fields(content_type, body):
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + content_type.encode() + b"\r\n\r\n" + body)
    fields = {}
    if not message.is_multipart():
        return fields
    for part in message.iter_parts():
        name = part.get_param("name", header="content-disposition")
        data = part.get_payload(decode=True) or b""
        fields[name] = {
            "filename": part.get_filename(),
            "type": part.get_content_type(),
            "data": base64.b64encode(data).decode(),
            "text": data.decode("utf-8", "replace"),
        }
    return fields


def answer(log_path, routes):
    class Handler(http.server.BaseHTTPRequestHandler):
        def record(self, body):
            entry = {"method": self.command, "path": self.path,
                     "headers": {k.lower(): v for k, v in self.headers.items()},
                     "body": body.decode("utf-8", "replace")}
            ctype = self.headers.get("Content-Type", "")
            if ctype.startswith("multipart/form-data"):
                entry["form"] = form_fields(ctype, body)
            with open(log_path, "a") as log:
                log.write(json.dumps(entry) + "\n")

        def reply(self, with_body):
            length = int(self.headers.get("Content-Length", "0") or 0)
            body = self.rfile.read(length) if length else b""
            self.record(body)
            route = routes.get(self.path.split("?")[0], {"status": 200, "body": "{}"})
            if route.get("delay"):
                time.sleep(route["delay"])
            data = route.get("body", "").encode()
            self.send_response(route.get("status", 200))
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            if with_body:
                self.wfile.write(data)

        def do_GET(self):
            self.reply(True)

        def do_POST(self):
            self.reply(True)

        def do_HEAD(self):
            self.reply(False)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    print("PORT", server.server_address[1], flush=True)
    server.serve_forever()


def silent():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print("PORT", listener.getsockname()[1], flush=True)
    held = []
    while True:
        conn, _ = listener.accept()
        held.append(conn)  # kept open, never read or answered


if __name__ == "__main__":
    mode = sys.argv[1]
    if mode == "silent":
        silent()
    else:
        routes = {}
        if len(sys.argv) > 3:
            with open(sys.argv[3]) as f:
                routes = json.load(f)
        answer(sys.argv[2], routes)
