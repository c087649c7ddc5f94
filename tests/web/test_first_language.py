"""The page's first language follows the browser's: a browser that prefers Russian shows the
Russian menu, one that prefers English the English one (the rule for other languages is the
desktop's, tested there). A fresh profile each time, so no setting of the player's chose it.

  tests/web/test_first_language.py SITE
"""
import sys

from page import Browser, serve, shows


def menu_in(shot, words):
    return shows(shot, words + "button_ng_n.png", 290, 280)


def main():
    site = sys.argv[1]
    server, address = serve(site)
    try:
        for preferred, words in (("ru-RU,ru", ""), ("en-GB,en", "en/")):
            browser = Browser(language=preferred)
            try:
                browser.open(address)
                browser.wait_shot(f"the {'English' if words else 'Russian'} menu for {preferred}",
                                  lambda shot: menu_in(shot, words))
            finally:
                browser.close()
            print(f"web: navigator.languages {preferred}: the menu in {'English' if words else 'Russian'}")
    finally:
        server.shutdown()


if __name__ == "__main__":
    main()
