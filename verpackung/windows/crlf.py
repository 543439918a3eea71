#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Copies a UTF-8 text file with Windows line ends: crlf.py QUELLE ZIEL"""

import sys

with open(sys.argv[1], encoding="utf-8") as f:
    text = f.read()
with open(sys.argv[2], "w", encoding="utf-8", newline="\r\n") as f:
    f.write(text)
