"""The page kept by its service worker: once it has played, it plays again with the server
stopped; and a new build (another sw.js) replaces the old cache."""
import os
import re
import shutil
import tempfile

from page import serve

CACHES = """
var done = arguments[arguments.length - 1];
caches.keys().then(function (names) {
  return Promise.all(names.map(function (name) {
    return caches.open(name).then(function (cache) { return cache.keys(); }).then(function (requests) {
      return [name, requests.length];
    });
  }));
}).then(done, function () { done(null); });
"""


def cache_name(site):
    with open(os.path.join(site, "sw.js")) as file:
        return re.search(r"var CACHE = '([^']+)'", file.read()).group(1)


def files_kept(site):
    with open(os.path.join(site, "sw.js")) as file:
        return len(re.search(r"var FILES = \[([^\]]*)\]", file.read()).group(1).split(","))


def check(browser, server, address, site, menu_shown, step):
    """Returns the server serving the page at the end (a new one, at the same address)."""
    browser.open(address)
    name, count = cache_name(site), files_kept(site)
    browser.wait("the service worker in control and its cache full",
                 lambda: browser.js("return !!navigator.serviceWorker.controller")
                 and browser.driver.execute_async_script(CACHES) == [[name, count]], timeout=30)
    port = server.server_port
    server.shutdown()
    server.server_close()
    browser.driver.refresh()
    browser.open(address)
    browser.wait_shot("the menu with the server stopped", menu_shown)
    step(f"with the server stopped the page played from its service worker's cache ({count} files, {name})")

    # A new build: every file as it was, but sw.js names another cache.
    newer = tempfile.mkdtemp(prefix="quendrath-site.")
    try:
        for entry in os.listdir(site):
            shutil.copy(os.path.join(site, entry), newer)
        with open(os.path.join(newer, "sw.js")) as file:
            text = file.read()
        with open(os.path.join(newer, "sw.js"), "w") as file:
            file.write(text.replace(name, "quendrath-0123456789abcdef"))
        server, _ = serve(newer, port)
        browser.driver.refresh()
        browser.open(address)
        browser.wait("the new build's cache alone", lambda: browser.driver.execute_async_script(CACHES)
                     == [["quendrath-0123456789abcdef", count]], timeout=30)
    finally:
        shutil.rmtree(newer, ignore_errors=True)
    step("a new build's service worker replaced the old cache with its own")
    server.shutdown()
    server.server_close()
    server, _ = serve(site, port)
    return server
