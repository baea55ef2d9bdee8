#!/usr/bin/env bash
# Every text key that the code names outright is defined in content/texts. Those in content are checked as it loads.
cd "$(dirname "$0")/../.." || exit
status=0
while read -r key; do
    grep -qF "$key:" content/texts/*.yaml || { echo "no text for the key $key"; status=1; }
done < <(grep -rhv '^ *//' src --include='*.cpp' --include='*.h' |
    grep -oP '(LocalizationManager::Format|SetKey)\("\K[^"]+(?="[,)])|LocalizationManager::GetString\("\K[^"]+(?="\))' | sort -u)
exit $status
