"""The page kept by its service worker: once it has played, it plays again with the server
stopped, from one cache holding every file of the build, named after their content."""
import os
import re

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

    # A new build's worker replacing this one is not driven here: headless Chromium left the
    # update of a registration pending (registration.update() never settled), with the server
    # back or not.
    server, _ = serve(site, port)
    return server
