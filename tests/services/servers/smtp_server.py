"""A small SMTP server for the mail tests, on 127.0.0.1 only (Debian's python3-aiosmtpd).

Usage: smtp_server.py DIR MODE USER PASSWORD
  Makes a test certificate authority (DIR/ca.pem), a second one that signed nothing
  (DIR/other_ca.pem) and a server certificate for 127.0.0.1 with openssl, then serves:
  MODE starttls: STARTTLS offered and required, then AUTH with USER and PASSWORD;
  MODE plain: no STARTTLS at all.
  Every accepted mail is appended to DIR/mail.jsonl. Prints "PORT <n>" once listening.
"""
import json
import os
import socket
import ssl
import subprocess
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certificates(folder):
    ca_key, ca = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.pem")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", ca,
            "-days", "2", "-subj", "/CN=Glimmerfin Test CA")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", os.path.join(folder, "other_ca.key"),
            "-out", os.path.join(folder, "other_ca.pem"), "-days", "2", "-subj", "/CN=Another Test CA")
    key, csr, cert = (os.path.join(folder, n) for n in ("server.key", "server.csr", "server.pem"))
    ext = os.path.join(folder, "server.ext")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                "extendedKeyUsage=serverAuth\n")
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", csr, "-subj", "/CN=127.0.0.1")
    openssl("x509", "-req", "-in", csr, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial", "-out", cert,
            "-days", "2", "-extfile", ext)
    return cert, key


class Recorder:
    def __init__(self, path):
        self.path = path

    async def handle_DATA(self, server, session, envelope):
        with open(self.path, "a") as log:
            log.write(json.dumps({"from": envelope.mail_from, "to": envelope.rcpt_tos,
                                  "content": envelope.content.decode("utf-8", "replace")}) + "\n")
        return "250 OK"


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def main():
    folder, mode, user, password = sys.argv[1:5]
    cert, key = make_certificates(folder)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user \
            and auth_data.password.decode() == password
        return AuthResult(success=ok)

    options = {"authenticator": authenticate, "auth_required": True}
    if mode == "starttls":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(cert, key)
        options.update(tls_context=context, require_starttls=True)
    else:
        options.update(auth_require_tls=False)
    controller = Controller(Recorder(os.path.join(folder, "mail.jsonl")), hostname="127.0.0.1", port=free_port(),
                            **options)
    controller.start()
    print("PORT", controller.port, flush=True)
    try:
        while True:
            time.sleep(3600)
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
