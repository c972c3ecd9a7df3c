#!/usr/bin/env bash
# Hears the browser editor with a real screen reader: Orca and chromium on a
# private X display and session bus, speech to speech-dispatcher's dummy
# module; a drop and a refusal are made with the mouse, and the utterances
# Orca's debug log records for them are printed. Needs the site (scripts/web).
# Usage: web/test/screenreader/orca.sh [SITE_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(cd "${1:-$here/../../../build-web/site}" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ORCA_CHECK_INNER:-}" ]; then
  exec env ORCA_CHECK_INNER=1 dbus-run-session -- "$0" "$site"
fi
work=$(mktemp -d); trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run; mkdir -p "$HOME/.config/speech-dispatcher" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
printf 'DefaultModule dummy\n' > "$HOME/.config/speech-dispatcher/speechd.conf"
display=:$((90 + RANDOM % 100)); export DISPLAY=$display
Xvfb "$display" -screen 0 1366x900x24 >/dev/null 2>&1 &
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
log=$work/orca.log
orca --replace --debug-file="$log" >/dev/null 2>&1 &
for _ in $(seq 100); do grep -q "SETTINGS MANAGER: Activated" "$log" 2>/dev/null && break; sleep 0.1; done
cd "$here/../.."
ROBOMICHI_SITE=$site ORCA_LOG=$log node test/screenreader/drive.mjs
grep "SPEECH OUTPUT" "$log" | sed 's/.*SPEECH OUTPUT: //' | grep -E "メニュー 1 番 動作: 前進|条件は、同じ番号に動作を置いてから使えます"
