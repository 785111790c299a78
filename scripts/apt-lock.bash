# SPDX-License-Identifier: GPL-3.0-or-later
# Waiting for the package manager: sourced by the scripts that install packages or read the
# archive's lists (scripts/kinetra windows, scripts/windows), so that an apt-get or dpkg already
# running on the machine is waited for instead of failing at once on its lock.

# The process holding one of apt's or dpkg's locks, as "pid name"; nothing when none is held.
# The locks are the kernel's POSIX locks on these files, listed in /proc/locks by device and inode.
apt_lock_holder() {
    local file dev id pid
    for file in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock \
                /var/cache/apt/archives/lock; do
        [ -e "$file" ] || continue
        dev=$((16#$(stat -c %D "$file")))
        id=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) \
             "$(stat -c %i "$file")")
        pid=$(awk -v id="$id" '$6 == id { print $5; exit }' /proc/locks 2> /dev/null)
        if [ -n "$pid" ]; then
            echo "$pid $(cat "/proc/$pid/comm" 2> /dev/null || echo '?')"
            return
        fi
    done
}

# Returns once no process holds apt's or dpkg's locks, saying once what it waits for; gives up
# after APT_LOCK_WAIT seconds (default 900).
wait_for_apt() {
    local holder waited=0 limit=${APT_LOCK_WAIT:-900}
    holder=$(apt_lock_holder)
    [ -n "$holder" ] || return 0
    echo "Waiting for the package manager: process ${holder% *} (${holder#* }) holds its lock..." >&2
    while [ -n "$holder" ]; do
        if ((waited >= limit)); then
            echo "The package manager's lock is still held after $limit s (process ${holder% *})" >&2
            return 1
        fi
        sleep 2
        waited=$((waited + 2))
        holder=$(apt_lock_holder)
    done
    echo "The package manager is free again (after $waited s)." >&2
}
