#!/usr/bin/python3
"""Serves the web page's folder for tools/web.sh --serve: on 127.0.0.1 unless told another
address, on the port asked for or, when another program holds it, the next free one after it.

  tools/serve_web.py FOLDER PORT [HOST]
"""
import errno
import functools
import http.server
import ipaddress
import socket
import sys

TRIES = 20  # ports tried after the one asked for


class Handler(http.server.SimpleHTTPRequestHandler):
    # What every host the README names sends: the browser compiles .wasm as it arrives only
    # when it is named so, and installs the page only with its manifest named so.
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                             ".js": "text/javascript", ".data": "application/octet-stream"})


def loopback(host):
    try:
        return ipaddress.ip_address(host).is_loopback
    except ValueError:
        return host == "localhost"


def addresses_to_open(host, port):
    if host in ("0.0.0.0", "::"):
        names = set()
        try:
            for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET):
                names.add(info[4][0])
        except OSError:
            pass
        # The address this machine goes out on; a datagram socket sends nothing to learn it.
        try:
            with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
                probe.connect(("10.255.255.255", 1))
                names.add(probe.getsockname()[0])
        except OSError:
            pass
        names = sorted(name for name in names if not name.startswith("127."))
        return ["http://127.0.0.1:%d/" % port] + ["http://%s:%d/" % (name, port) for name in names]
    shown = "[%s]" % host if ":" in host else host
    return ["http://%s:%d/" % (shown, port)]


def main():
    folder, first = sys.argv[1], int(sys.argv[2])
    host = sys.argv[3] if len(sys.argv) > 3 else "127.0.0.1"
    if not loopback(host):
        print("warning: serving on %s: every machine that reaches this address can load the page; Python's "
              "simple server is meant for trying the game, not for the open internet" % host, file=sys.stderr)
    http.server.ThreadingHTTPServer.address_family = socket.AF_INET6 if ":" in host else socket.AF_INET
    handler = functools.partial(Handler, directory=folder)
    server = None
    for port in range(first, first + TRIES + 1):
        try:
            server = http.server.ThreadingHTTPServer((host, port), handler)
            break
        except OSError as error:
            if error.errno != errno.EADDRINUSE:
                print("tools/web.sh: cannot serve on %s port %d: %s" % (host, port, error.strerror), file=sys.stderr)
                return 1
            print("Port %d is taken by another program; trying %d" % (port, port + 1))
    if server is None:
        print("tools/web.sh: ports %d to %d are all taken; set QUENDRATH_WEB_PORT to another" % (first, first + TRIES),
              file=sys.stderr)
        return 1
    print("Open " + " or ".join(addresses_to_open(host, server.server_port)) + " (Ctrl+C stops the server)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
