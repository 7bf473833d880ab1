import re,subprocess,sys,os
order={'gem':0,'base':1,'undo':2,'documents':3,'formats':4,'dialogs':5,'editor':6,'doc_windows':7,'shell':8,'batch':8}
files=subprocess.check_output(['git','ls-files','*.cpp','*.h'],text=True).split()
bad=[]
for f in files:
    top=f.split('/')[0]
    if top not in order: continue
    for i,l in enumerate(open(f,errors='replace')):
        m=re.match(r'\s*#\s*include\s+"([^/"]+)/',l)
        if not m: continue
        t=m.group(1)
        if t not in order: continue
        if t==top: continue
        if order[t]>=order[top] and not (top=='gem' or t=='gem'):
            bad.append(f"{f}:{i+1}: {top} -> {t}")
        elif top=='gem' and t!='gem': bad.append(f"{f}:{i+1}: {top} -> {t}")
print("\n".join(bad)); print(len(bad),"up", file=sys.stderr)
