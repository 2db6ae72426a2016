# Build settings: the version record and every outside address the program
# knows. Override any of them with -D<NAME>=<value> when configuring.
set(TARNWELL_MAJOR_VERSION ${PROJECT_VERSION_MAJOR})
set(TARNWELL_MINOR_VERSION ${PROJECT_VERSION_MINOR})
set(TARNWELL_BUG_VERSION ${PROJECT_VERSION_PATCH})
set(TARNWELL_SHORT_VERSION "${PROJECT_VERSION}" CACHE STRING "Version text shown to users")
set(TARNWELL_LONG_VERSION "${PROJECT_VERSION}" CACHE STRING "Long version text of the About and Self Test windows")

set(TARNWELL_WEB_SITE "http://www.tarnwell.example" CACHE STRING "Home page of the maker's web site")
set(TARNWELL_HOMEPAGE "https://www.tarnwell.example" CACHE STRING "Home page named in the AppStream data")
set(TARNWELL_BUGTRACKER "https://www.tarnwell.example/bugs" CACHE STRING "Where users report problems")
set(TARNWELL_VCS_BROWSER "https://www.tarnwell.example/source" CACHE STRING "Where the source can be browsed")
set(TARNWELL_SCREENSHOTS "https://www.tarnwell.example/screenshots" CACHE STRING "Where the README's screenshots are published")
set(TARNWELL_DOWNLOAD_PAGE "http://www.tarnwell.example/download" CACHE STRING "Page the upgrade prompt's download button opens")
set(TARNWELL_UPDATE_HOST "www.tarnwell.example" CACHE STRING "Host that serves /Updates/tarnwell.xml")
set(TARNWELL_AUTHOR_EMAIL "author@tarnwell.example" CACHE STRING "Address behind the Email Author button")
set(TARNWELL_REFERENCE1_SITE "http://www.medicine.example" CACHE STRING "Site of the ideal body weight page")
set(TARNWELL_REFERENCE2_SITE "http://www.health-agency.example" CACHE STRING "Site of the body-mass index page")
set(TARNWELL_REFERENCE3_SITE "http://www.health-site.example" CACHE STRING "Site of the body-mass-index chart page")

configure_file(${CMAKE_CURRENT_LIST_DIR}/buildsettings.h.in
  ${CMAKE_BINARY_DIR}/generated/buildsettings.h @ONLY)
