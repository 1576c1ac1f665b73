#pragma once

// Which hops the proxy a caller names carries, the same in both clients that
// take one: named for an https URL it serves every scheme (https through a
// tunnel); named for an http URL it is a proxy for http only, and an https
// hop of that URL's redirect chain goes direct.
inline bool proxy_serves(bool first_url_secure, bool hop_secure) { return first_url_secure || !hop_secure; }
