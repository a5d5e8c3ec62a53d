"""Debian's nginx and Apache serving a folder on 127.0.0.1, each with the
README's lines for the site (web/hosting/), started as a process of the
test with a configuration of its own in a temporary folder (not as the
system's service) and stopped by its process id."""

import os
import shutil
import signal
import socket
import subprocess
import tempfile
import urllib.request

from browser import wait_until

HOSTING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "hosting")


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class _Server:
    """Serves folder at url (http://127.0.0.1:PORT/quorvel/), as a school
    puts the site into a folder of its web server."""

    def __init__(self, folder):
        self.work = tempfile.mkdtemp(prefix=f"quorvel-{self.name}-")
        os.chmod(self.work, 0o755)
        self.root = os.path.join(self.work, "www")
        os.makedirs(self.root)
        os.symlink(os.path.abspath(folder), os.path.join(self.root, "quorvel"))
        self.port = _free_port()
        self.url = f"http://127.0.0.1:{self.port}/quorvel/"
        conf = os.path.join(self.work, "server.conf")
        with open(conf, "w") as f:
            f.write(self.config())
        self.process = subprocess.Popen(self.command(conf), stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(self.work, "stderr"), "w"))
        try:
            wait_until(self._answers, 30, f"{self.name} to answer on port {self.port}")
        except Exception:
            print(self.log())
            self.stop()
            raise

    def _answers(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"{self.name} ended at start: {self.log()}")
        try:
            with urllib.request.urlopen(self.url, timeout=2) as r:
                return r.status == 200
        except OSError:
            return False

    def log(self):
        text = ""
        for name in ("stderr", "error.log"):
            path = os.path.join(self.work, name)
            if os.path.exists(path):
                with open(path, errors="replace") as f:
                    text += f.read()
        return text

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None
        shutil.rmtree(self.work, ignore_errors=True)


class Nginx(_Server):
    name = "nginx"

    def command(self, conf):
        return ["/usr/sbin/nginx", "-p", self.work, "-c", conf]

    def config(self):
        w = self.work
        return f"""daemon off;
master_process on;
user root;
worker_processes 1;
pid {w}/nginx.pid;
error_log {w}/error.log;
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
events {{ worker_connections 64; }}
http {{
    access_log off;
    client_body_temp_path {w}/body;
    proxy_temp_path {w}/proxy;
    fastcgi_temp_path {w}/fastcgi;
    uwsgi_temp_path {w}/uwsgi;
    scgi_temp_path {w}/scgi;
    include /etc/nginx/mime.types;
    server {{
        listen 127.0.0.1:{self.port};
        root {self.root};
        location /quorvel/ {{ include {os.path.abspath(HOSTING)}/nginx.conf; }}
    }}
}}
"""


class Apache(_Server):
    name = "apache"
    # As Debian enables them by default, and rewrite and headers as the
    # README asks.
    MODULES = ["mpm_event", "authz_core", "authz_host", "mime", "dir", "alias", "deflate", "filter",
               "env", "setenvif", "rewrite", "headers"]

    def command(self, conf):
        return ["/usr/sbin/apache2", "-f", conf, "-DFOREGROUND"]

    def config(self):
        w = self.work
        modules = "\n".join(f"LoadModule {m}_module /usr/lib/apache2/modules/mod_{m}.so" for m in self.MODULES)
        return f"""ServerRoot {w}
ServerName 127.0.0.1
Listen 127.0.0.1:{self.port}
PidFile {w}/apache.pid
DefaultRuntimeDir {w}
Mutex file:{w} default
ErrorLog {w}/error.log
User www-data
Group www-data
{modules}
Include /etc/apache2/mods-available/mime.conf
Include /etc/apache2/mods-available/deflate.conf
Include /etc/apache2/mods-available/dir.conf
DocumentRoot {self.root}
<Directory />
    Require all denied
</Directory>
<Directory {self.root}/quorvel>
    Options FollowSymLinks
    Require all granted
    Include {os.path.abspath(HOSTING)}/apache.conf
</Directory>
"""
