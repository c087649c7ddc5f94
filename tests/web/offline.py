"""The page kept by its service worker: once it has played, it plays again with the server
stopped, from one cache holding every file of the build, named after their content; a new
build's worker takes over from the old one and keeps its own cache alone."""
import os
import re
import shutil
import subprocess
import tempfile

from page import SOURCE, serve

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

    server, _ = serve(site, port)
    return server


# The update asked for from the page the script runs in, once the new worker controls it:
# the worker's script URL and the caches then.
UPDATE = """
var done = arguments[arguments.length - 1];
navigator.serviceWorker.addEventListener('controllerchange', function () {
  done(navigator.serviceWorker.controller.scriptURL);
});
navigator.serviceWorker.getRegistration().then(function (registration) {
  return registration.update();
}).catch(function (error) { done('update failed: ' + error); });
"""


def check_new_build(browser, site, step):
    """A new build put where the old one was played: its worker takes over, only its cache is
    kept, and the page then served is the new build's. In a copy of the site, at an address of
    its own, so the rest of the test keeps the build it plays."""
    folder = tempfile.mkdtemp(prefix="quendrath-new-build.")
    server = None
    try:
        shutil.copytree(site, folder, dirs_exist_ok=True)
        server, address = serve(folder)
        browser.open(address)
        old, count = cache_name(folder), files_kept(folder)
        browser.wait("the old build's worker in control and its cache full",
                     lambda: browser.js("return !!navigator.serviceWorker.controller")
                     and browser.driver.execute_async_script(CACHES) == [[old, count]], timeout=30)

        # The next build: one file changed, its worker written again as tools/web.sh writes it.
        with open(os.path.join(folder, "index.html"), "a") as file:
            file.write("<script>document.documentElement.dataset.build = 'next';</script>\n")
        subprocess.run(["cmake", "-DSITE=" + folder, "-DTEMPLATE=" + os.path.join(SOURCE, "web", "sw.js.in"), "-P",
                        os.path.join(SOURCE, "web", "service_worker.cmake")], check=True, stdout=subprocess.DEVNULL)
        new = cache_name(folder)
        assert new != old, "a changed file left the cache's name as it was"

        # Asked from a page beside the game's that runs no game: in headless Chromium a page
        # whose game is running leaves the worker's update waiting, a minute or more, with
        # nothing fetched; from a page at rest it takes a second or two.
        with open(os.path.join(folder, "rest.html"), "w") as file:
            file.write('<!doctype html><title>At rest</title><link rel="icon" href="icon.png">\n')
        browser.driver.get(address + "rest.html")
        browser.wait("the page at rest in the old worker's hands", lambda: browser.js("return !!navigator.serviceWorker.controller"))
        browser.driver.set_script_timeout(30)
        controller = browser.driver.execute_async_script(UPDATE)
        assert controller == address + "sw.js", f"the new worker did not take over: {controller}"
        browser.wait("the new build's cache alone", lambda: browser.driver.execute_async_script(CACHES) == [[new, count]],
                     timeout=10)

        # The page as the new worker serves it, short of starting its game once more.
        page = browser.driver.execute_async_script("""
var done = arguments[arguments.length - 1];
fetch('./').then(function (response) { return response.text(); }).then(done, function (error) { done(String(error)); });
""")
        assert "dataset.build = 'next'" in page, "the page served after the update is the old build's"
        step(f"a new build's worker took over: its cache {new} alone is kept ({count} files), {old} is gone, and "
             "the page is the new build's")
    finally:
        if server:
            server.shutdown()
            server.server_close()
        shutil.rmtree(folder, ignore_errors=True)
