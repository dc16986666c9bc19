// The layout of the legal-entity register: the identity and documents
// frame, the address pages and the contacts and relationship pages.
#include "registers/common/tela_entidade.h"

#include "address/receptor_cep.h"
#include "core/globais.h"
#include "ui/kit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korv {

// Builds the screen in a fixed order: the three builders shown here each add their page to
// TABGERAL, so their call order is the tab order (data, addresses, information). TABGERAL and the
// place search are used but not created here, so they must exist before the body runs. What
// follows the builders adjusts widgets they made (endPrincipal, listas, TABINFO) and would meet
// unset pointers if moved above them. Inside this body `perfil` is the parameter, while the
// builders read the same settings through perfil().
TelaEntidade::TelaEntidade(const PerfilCadastro &perfil) : TelaCadastro(perfil) {
    setObjectName(perfil.classeTela);
    montarDados();
    montarEnderecos();
    montarOutros();
    montarNfe();
    // With auto-hide on, Qt drops the tab bar of a strip that holds fewer than two pages; its
    // single page then shows without a tab.
    if (perfil.abasInternasSoComVarias)
        for (TabStrip *abas : {TABCADENDERECO, TABINFO}) abas->setTabBarAutoHide(true);
    // The help texts are taken away after the fact, so this has to follow the creation of the
    // address block and of the lists. Of the address blocks, only the main one loses the text of
    // its CEP button.
    if (!perfil.dicasCepEListas)
        for (QWidget *b : std::initializer_list<QWidget *>{endPrincipal->BTCEP, listas->BTCONTATO, listas->BTTELEFONE,
                                                            listas->BTCOMUNICACAO})
            b->setToolTip(QString());
    // The extra page exists only when the profile names it. Without a name PAGINAOUTROS is not
    // created, and adicionarNaPaginaOutros relies on that to do nothing.
    if (!perfil.textos.abaOutros.isEmpty()) {
        PAGINAOUTROS = new QWidget(TABGERAL);
        PAGINAOUTROS->setObjectName(QStringLiteral("PAGINAOUTROS"));
        (new QVBoxLayout(PAGINAOUTROS))->addStretch(1);
        // The index is kept because it is known only once the page is added: it depends on how
        // many pages stand before it.
        m_abaOutros = TABGERAL->addTab(PAGINAOUTROS, perfil.textos.abaOutros);
    }
    // A page clicked forward starts at its first field: the one it last
    // focused (the last box of the contacts) would take the next typing.
    for (TabStrip *abas : {TABGERAL, TABCADENDERECO, TABINFO}) abas->setFocoNaPaginaClicada(true);
    // An empty title in the profile leaves the menu with the title it already has.
    if (!perfil.tituloMenu.isEmpty()) menu->setTitle(perfil.tituloMenu);
    // Object names of the items are this prefix plus a suffix. With a menu named MNU and no prefix
    // of its own, the CEP item becomes MNU_CEP; a profile prefix is used as it stands, with no
    // underscore added.
    const QString prefixoMenu =
        perfil.prefixoItensMenu.isEmpty() ? perfil.menu + QLatin1Char('_') : perfil.prefixoItensMenu;
    if (perfil.itensMenu.contains(QLatin1String("CEP"))) {
        auto *cep = menu->addAction(QStringLiteral("CADASTRO CEP"));
        cep->setObjectName(perfil.nomeItemCep.isEmpty() ? prefixoMenu + QStringLiteral("CEP") : perfil.nomeItemCep);
        // The flag is copied into the slot when it is connected, since the slot runs long after
        // the constructor's parameter has gone out of scope. The flag chooses between the two ways
        // of opening the CEP screen.
        connect(cep, &QAction::triggered, this, [this, semContexto = perfil.cepDoMenuSemContexto] {
            rotina("MNU_CEP_Click", [semContexto] {
                if (semContexto) mostrarTelaCep();
                else abrirCadastroCep();
            });
        });
    }
    if (perfil.itensMenu.contains(QLatin1String("CONTATO"))) {
        auto *ct = menu->addAction(QStringLiteral("CADASTRO CONTATO"));
        ct->setObjectName(prefixoMenu + QStringLiteral("CONTATO"));
        connect(ct, &QAction::triggered, this, [this] {
            rotina("MNU_CONTATO_Click", [] {
                // These shared values are written before the screen opens. Unlike BTCONTATO_Click,
                // this path hands over no owner and names the contact register itself as the
                // caller, not this form.
                TELA_PRONTA = QStringLiteral("NAO");
                TELA_CHAMADORA = QStringLiteral("CADASTRO CONTATO");
                abrirContatosGeral();
            });
        });
    }
    if (perfil.itensMenu.contains(QLatin1String("CONDOMINIO")))
        menu->addAction(QStringLiteral("CADASTRO CONDOMINIO"))->setObjectName(prefixoMenu + QStringLiteral("CONDOMINIO"));
}

// Stacks widgets on the extra page from top to bottom in the order of the calls. When the profile
// has no such page the widget is left untouched, with its parent and visibility as they were. The
// cast holds because the constructor gives the page a QVBoxLayout.
void TelaEntidade::adicionarNaPaginaOutros(QWidget *w) {
    if (!PAGINAOUTROS) return;
    auto *v = static_cast<QVBoxLayout *>(PAGINAOUTROS->layout());
    w->setParent(PAGINAOUTROS);
    // The last item of the layout is the stretch, and it has to stay last to keep the widgets at
    // the top. The first widget finds a count of 1 and goes in at 0; the second finds 2 and goes
    // in at 1.
    v->insertWidget(v->count() - 1, w);
    // Changing the parent hides a widget in Qt, so it has to be shown again.
    w->show();
}

// Appends one row to the data frame below all that is there, so it can be called only after
// montarDados has created gradeDados. Each field takes two columns, caption then box: two fields
// fill columns 0 to 3.
void TelaEntidade::linhaDados(const QList<std::pair<QString, QWidget *>> &campos) {
    const int r = gradeDados->rowCount();
    int c = 0;
    for (const auto &[legenda, campo] : campos) {
        // An empty caption means the field may already have a label of its own, which is then
        // moved next to it; if none is found the caption column stays empty and the field keeps
        // its place.
        QWidget *rotulo = legenda.isEmpty() ? kit::legendaDe(campo) : new QLabel(legenda, FRACLIENTE);
        if (rotulo) gradeDados->addWidget(rotulo, r, c);
        gradeDados->addWidget(campo, r, c + 1);
        c += 2;
    }
}

// Lays out the data page row by row and leaves hidden whatever depends on a choice. The handlers
// write to these widgets without testing most of them for null, so a field that a profile does not
// want is hidden, not left out. The combos get no items here; their content comes later, for
// example from CMBCADASTRO_Click for the class.
void TelaEntidade::montarDados() {
    const TextosCadastro &tx = perfil().textos;
    FRACLIENTE = new QGroupBox(tx.quadroDados, TABGERAL);
    FRACLIENTE->setObjectName(perfil().quadroDadosNome);
    // The grid is also kept as a member so that linhaDados can append rows after this method has
    // returned.
    auto *g = gradeDados = new QGridLayout(FRACLIENTE);
    int r = 0;
    // Writes one row and moves on: caption in column 0, up to three widgets in columns 1 to 3. The
    // row counter is shared by reference, so the order of the calls is the order on screen. The
    // caption is returned for the rows whose label is renamed or hidden later.
    auto linha = [&](const QString &cap, const QString &dica, QWidget *w, QWidget *w2 = nullptr, QWidget *w3 = nullptr) {
        auto *c = kit::rotulo(FRACLIENTE, nullptr, cap, {.dica = dica});
        g->addWidget(c, r, 0);
        g->addWidget(w, r, 1);
        if (w2) g->addWidget(w2, r, 2);
        if (w3) g->addWidget(w3, r, 3);
        ++r;
        return c;
    };
    // LBLCRS itself is the text of the key; this label only displays it, under the object name
    // "LBLCRS". Changing the key does not change the label, so code that sets one must also write
    // the other. The principal and head office labels ending in V work the same way.
    LBLCRSVISIVEL = kit::rotulo(FRACLIENTE, "LBLCRS");
    QLabel *legendaCodigo = linha(tx.rotuloCodigo, QStringLiteral("CRS-CODIGO DE CADASTRO DA RAZAO SOCIAL"), LBLCRSVISIVEL);
    // The row is hidden but still built, because CMBCADASTRO_Click writes the key into this label
    // whatever the profile says.
    if (!perfil().chaveNaTela) {
        legendaCodigo->hide();
        LBLCRSVISIVEL->hide();
    }
    CMBCADASTRO = kit::combo(FRACLIENTE, "CMBCADASTRO");
    linha(tx.rotuloCadastro,
          QStringLiteral("CADASTRO -DEFINE O TIPO DE CADASTRO -CLIENTE - SUB CLIENTE -E O CLIENTE DO CLIENTE -MATRIZ - "
                         "FILIAL "),
          CMBCADASTRO);
    CMBCLASSE = kit::combo(FRACLIENTE, "CMBCLASSE");
    linha(tx.rotuloClasse, QStringLiteral("CLASSE DA RAZAO SOCIAL -PESSOA FISICA OU PESSOA JURIDICA"), CMBCLASSE);
    TXTNOMECLIENTE = kit::caixa(FRACLIENTE, "TXTNOMECLIENTE", {.maximo = 60});
    LBLMRAZAO = linha(tx.rotuloNome, QStringLiteral("RAZAO SOCIAL - NOME DA RAZAO SOCIAL"), TXTNOMECLIENTE);
    // The row helper creates its captions without an object name, so the ones that need one are
    // named afterwards.
    LBLMRAZAO->setObjectName(QStringLiteral("LBLMRAZAO"));
    // The caption below spells out the limit of 40, as the next row does with 10, so limit and
    // caption have to change together.
    TXTFANTASIA = kit::caixa(FRACLIENTE, "TXTFANTASIA", {.maximo = 40});
    linha(QStringLiteral("NOME FANTASIA-40 caracteres"), QStringLiteral("NOME FANTASIA DA RAZAO SOCIAL"), TXTFANTASIA);
    TXTETIQUETA = kit::caixa(FRACLIENTE, "TXTETIQUETA", {.maximo = 10});
    linha(QStringLiteral("ETIQUETA  10 caracteres"), QString(), TXTETIQUETA);
    MSKCPF = kit::mascara(FRACLIENTE, "MSKCPF", {.mascara = QStringLiteral("###.###.###-##")});
    MSKCNPJ = kit::mascara(FRACLIENTE, "MSKCNPJ", {.mascara = QString::fromLatin1(MASCARA_CNPJ)});
    // One of the two documents shows at a time, in the same place.
    auto *docs = new QWidget(FRACLIENTE);
    auto *hd = new QHBoxLayout(docs);
    hd->setContentsMargins(0, 0, 0, 0);
    hd->addWidget(MSKCPF);
    hd->addWidget(MSKCNPJ);
    hd->addStretch();
    // value() gives an empty string when the profile's list is shorter, so a missing caption is no
    // error. CmbClasse_Click writes the text that fits the class, such as "CPF:" or "CNPJ:".
    const QStringList &desenho = tx.rotulosDesenho;
    LBLMCPFCNPJ = linha(desenho.value(0), QStringLiteral("CPF-CADASTRO DE PESSOA FISICA -CNPJ-CADASTRO DE PESSOA JURIDICA"),
                        docs);
    TXTRG = kit::caixa(FRACLIENTE, "TXTRG", {.maximo = 20});
    TXTIE = kit::caixa(FRACLIENTE, "TXTIE", {.maximo = 20});
    OPTIE = new QRadioButton(QStringLiteral("I.ESTADUAL"), FRACLIENTE);
    OPTIE->setObjectName(QStringLiteral("OPTIE"));
    OPTISENTO = new QRadioButton(QStringLiteral("ISENTO"), FRACLIENTE);
    OPTISENTO->setObjectName(QStringLiteral("OPTISENTO"));
    // Registration number is the starting choice. The two buttons exclude each other because they
    // share a parent: the layout below moves both into `ies`, and splitting them between
    // containers would let both be checked.
    OPTIE->setChecked(true);
    // As with the documents, the RG box, the IE box and the option pair share one grid row; hidden
    // widgets take no room, so what is shown closes up.
    auto *ies = new QWidget(FRACLIENTE);
    auto *hi = new QHBoxLayout(ies);
    hi->setContentsMargins(0, 0, 0, 0);
    hi->addWidget(TXTRG);
    hi->addWidget(TXTIE);
    hi->addWidget(OPTIE);
    hi->addWidget(OPTISENTO);
    LBLMRGIE = linha(desenho.value(1), QStringLiteral("RG-REGISTRO GERAL DE PESSOA FISICA IE-INSCRIÇÃO ESTADUAL"), ies);
    LBLMCPFCNPJ->setObjectName(QStringLiteral("LBLMCPFCNPJ"));
    LBLMRGIE->setObjectName(QStringLiteral("LBLMRGIE"));
    // Nothing about documents shows until a class is chosen: CmbClasse_Click hides this same set
    // and then shows the part that belongs to the class. The indicator's row is not in the list
    // and starts visible.
    for (QWidget *w : std::initializer_list<QWidget *>{MSKCPF, MSKCNPJ, LBLMCPFCNPJ, TXTRG, TXTIE, LBLMRGIE, OPTIE, OPTISENTO})
        w->hide();
    CMBINDICADORIE = kit::combo(FRACLIENTE, "CMBINDICADORIE");
    linha(QStringLiteral("INDICADOR IE .:"),
          QStringLiteral("INDICADOR DO IE DO DESTINATARIO -NFe V3.1 -GRUPO OBRIGATORIO PARA NFe E OPCIONAL PRA NFCe "),
          CMBINDICADORIE);

    // Three frames follow the choice of kind. SUBCLIENTE opens this one to pick the principal
    // client; confirming replaces it with FRACLIENTEPRINCIPAL, and cancelling hides both.
    // FRAMATRIZ shows for a branch.
    FRASELRAZAO = new QGroupBox(QStringLiteral("SELECIONE A RAZÃO SOCIAL"), FRACLIENTE);
    FRASELRAZAO->setObjectName(QStringLiteral("FRASELRAZAO"));
    auto *hs = new QHBoxLayout(FRASELRAZAO);
    PCTSUBRAZAO = kit::rotulo(FRASELRAZAO, "PCTSUBRAZAO");
    PCTSUBRAZAO->setFixedSize(kit::px(480), kit::px(480));
    // Starts disabled; choosing SUBCLIENTE enables it together with the rest of the selection.
    PCTSUBRAZAO->setEnabled(false);
    hs->addWidget(PCTSUBRAZAO);
    hs->addWidget(new QLabel(QStringLiteral("TIPO RS :"), FRASELRAZAO));
    CMBTIPORAZAO = kit::combo(FRASELRAZAO, "CMBTIPORAZAO");
    CMBRAZAOSOCIAL = kit::combo(FRASELRAZAO, "CMBRAZAOSOCIAL");
    // Picture buttons: no caption of their own.
    BTCANCELAR_RS = kit::botao(FRASELRAZAO, "BTCANCELAR_RS", QString(), {.figura = QStyle::SP_DialogCancelButton});
    BTCONFIRMAR_RS = kit::botao(FRASELRAZAO, "BTCONFIRMAR_RS", QString(), {.figura = QStyle::SP_DialogOkButton});
    for (QWidget *w : std::initializer_list<QWidget *>{CMBTIPORAZAO, CMBRAZAOSOCIAL, BTCANCELAR_RS, BTCONFIRMAR_RS})
        hs->addWidget(w);
    // The frames bypass the row helper, so each has to advance the counter itself; otherwise the
    // next one would land in the same cells. They span all four columns of the grid.
    g->addWidget(FRASELRAZAO, r++, 0, 1, 4);
    FRACLIENTEPRINCIPAL = new QGroupBox(QStringLiteral("CLIENTE PRINCIPAL"), FRACLIENTE);
    FRACLIENTEPRINCIPAL->setObjectName(QStringLiteral("FRACLIENTEPRINCIPAL"));
    LBLRAZAOPRINCIPALV = kit::rotulo(FRACLIENTEPRINCIPAL, "LBLRAZAOPRINCIPAL");
    LBLCRS_PRIV = kit::rotulo(FRACLIENTEPRINCIPAL, "LBLCRS_PRI");
    // The key is hidden on its own, apart from its frame: SUBCLIENTE shows it and RAZAO hides it
    // again, while the name beside it follows the frame.
    LBLCRS_PRIV->hide();
    auto *hp = new QHBoxLayout(FRACLIENTEPRINCIPAL);
    hp->addWidget(LBLCRS_PRIV);
    hp->addWidget(LBLRAZAOPRINCIPALV);
    g->addWidget(FRACLIENTEPRINCIPAL, r++, 0, 1, 4);
    FRAMATRIZ = new QGroupBox(QStringLiteral("MATRIZ"), FRACLIENTE);
    FRAMATRIZ->setObjectName(QStringLiteral("FRAMATRIZ"));
    auto *hm = new QHBoxLayout(FRAMATRIZ);
    LBLMATRIZV = kit::rotulo(FRAMATRIZ, "LBLMATRIZ");
    LBLCMZV = kit::rotulo(FRAMATRIZ, "LBLCMZ");
    hm->addWidget(LBLMATRIZV);
    hm->addWidget(LBLCMZV);
    g->addWidget(FRAMATRIZ, r++, 0, 1, 4);
    FRASELRAZAO->hide();
    FRACLIENTEPRINCIPAL->hide();
    FRAMATRIZ->hide();
    TABGERAL->addTab(FRACLIENTE, tx.abaDados);
}

// Builds the address strip, whose page positions are fixed: 0 the main address, 1 delivery, 2
// billing. CmbClasse_Click and the two "equal" boxes show and hide pages by those numbers, so no
// page may be put between them. It then ties each block to this register through callbacks and
// signals.
void TelaEntidade::montarEnderecos() {
    const PerfilCadastro &p = perfil();
    TABCADENDERECO = new TabStrip(TABGERAL);
    TABCADENDERECO->setObjectName(QStringLiteral("TABCADENDERECO"));
    TABCADENDERECO->setToolTip(QStringLiteral("CEP-CODIGO DO ENDEREÇAMENTO POSTAL"));
    // Both conditions are needed: the profile's address must be free and also marked as typed.
    const bool digitado = p.enderecoLivre() && p.enderecoDigitado;
    endPrincipal = new BlocoEndereco(BlocoEndereco::Tipo::Principal, p.chamadorCep, TABCADENDERECO, digitado);
    // A typed address is the page's only content: no sub-page tab.
    if (digitado) TABCADENDERECO->setTabBarAutoHide(true);
    auto *principal = new QWidget(TABCADENDERECO);
    principal->setObjectName(QStringLiteral("FRAENDERECO_PRINCIPAL"));
    auto *vp = new QVBoxLayout(principal);
    // The extra addresses of the address model, each with its box "equal to the main address".
    for (int i = 0; i < p.extras.size() && i < 2; ++i) {
        // Position decides the role: the first extra is delivery, the second billing, and further
        // ones are ignored. With a single extra, no billing block or box is created, which is why
        // code that uses them tests for null first.
        const EnderecoExtra &x = p.extras[i];
        auto *b = new BlocoEndereco(i == 0 ? BlocoEndereco::Tipo::Entrega : BlocoEndereco::Tipo::Fatura, x.chamadorCep,
                                    TABCADENDERECO);
        auto *c = new QCheckBox(x.textoIgual, principal);
        c->setObjectName(x.caixaIgual);
        vp->addWidget(c);
        (i == 0 ? endEntrega : endFatura) = b;
        (i == 0 ? CHKEND_ENTREGAIGUAL : CHKEND_FATIGUAL) = c;
    }
    // Added after the boxes, so they stand above the main address on the same page. They must not
    // sit on the extra pages, which are hidden while a box is checked.
    vp->addWidget(endPrincipal);
    if (p.codigosDoEnderecoVisiveis) endPrincipal->mostrarCodigos(true, p.codigosUfELogradouroVisiveis);
    TABCADENDERECO->addTab(principal, p.textos.abaPrincipal);
    // A second pass, because the main page has to be added first: extra 0 then becomes tab 1 and
    // extra 1 becomes tab 2.
    for (int i = 0; i < p.extras.size() && i < 2; ++i) TABCADENDERECO->addTab(extra(i), p.extras[i].aba);
    TABGERAL->addTab(TABCADENDERECO, p.textos.abaEndereco);
    // The place search uses the main address's code labels.
    pesquisa->LBLCUF = &endPrincipal->LBLCUF;
    // The search receives the addresses of the block's own members, not copies, so both work on
    // the same values. The main block must therefore live as long as the search uses them.
    pesquisa->LBLCMUN = &endPrincipal->LBLCMUN;
    pesquisa->LBLcBAIRRO = &endPrincipal->LBLcBAIRRO;
    pesquisa->LBLCLG = &endPrincipal->LBLCLG;
    // The blocks know nothing of the register; all they need from it is handed over here. The
    // callbacks read the profile or the record when they are called, whereas the plain flags are
    // fixed at this point.
    for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura}) {
        if (!b) continue;
        b->tratar = [this](const char *l, const char *n, std::function<void()> f) { tratar(l, n, f); };
        b->local = [this](const char *rotina) { return perfil().local(QString::fromUtf8(rotina)); };
        b->temLocal = [this](const char *rotina) { return !localDaRotina(QString::fromUtf8(rotina)).isEmpty(); };
        // value() returns a default entry for a routine the profile does not list, so an unknown
        // name adds nothing to the table.
        b->recordado = [this](const char *rotina) { return perfil().rotinas.value(QString::fromUtf8(rotina)).second; };
        // A function that does nothing, so that a call to it has something to run.
        b->antesDeAbrirCep = [] {};
        b->nomeTela = p.nomeTela;
        b->naoLocalizado = p.textos.cepNaoLocalizado;
        // With the national base on and limited to the main address, the main block gets true and
        // the extras false; without the limit every block gets true.
        b->baseNacional = p.cepDaBaseNacional && (b == endPrincipal || !p.cepNacionalSoNoPrincipal);
        b->complementoMantido = p.complementoMantidoNaEscolha;
        b->complementoPeloNome = p.complementoPeloNome;
        b->codigoComplementoMantido = p.codigoComplementoMantidoNoCep;
        b->semLinhaAbreTelaCep = p.extraSemCepAbreTela;
        // The include is the one the operation list shows (a branch included
        // under it too).
        if (p.focoAposCep == PerfilCadastro::FocoAposCep::NumeroNaInclusao)
            b->levaAoNumero = [this, b] {
                // Judged at each call, so it follows the code currently shown and the operation
                // currently chosen. For other settings of focoAposCep the function is not set
                // here, and MOSTRAR_CEP tests for that before calling it.
                return b->LBLTIPOCEP == QLatin1String("1") && perfil().ehInclusaoEscolhida(CMBSEL->currentText(), LBLPSE);
            };
        // Records in shared state what a CEP search needs: who asked, in which mode and for what.
        // The profile and the block decide how much is written, and the early returns matter,
        // since each one leaves the later values as they were.
        connect(b, &BlocoEndereco::cepProcurado, this, [this, b](const QString &palavra, const QString &cep) {
            const bool extra = b != endPrincipal;
            // Main and extra blocks look at different settings. An extra under
            // extrasSoComCepInformado writes the CEP here and stops at the next line; an extra
            // without it skips this write and goes on like the main address.
            if (extra ? perfil().extrasSoComCepInformado : perfil().cepInformadoNoEnter) CEP_INFORMADO = cep;
            if (extra && perfil().extrasSoComCepInformado) return;
            // In this variant the current process also becomes the current level, and neither the
            // word searched nor the CEP is passed on.
            if (perfil().enterCopiaONivel) {
                LBLNIVELATUAL = LBLPROCESSO;
                MODO_TELA_SALVO = LBLNIVELATUAL;
                TELA_CHAMADORA = LBLFORMULARIO;
                return;
            }
            MODO_TELA_SALVO = LBLPROCESSO;
            TELA_CHAMADORA = LBLFORMULARIO;
            LBLBUSCACEP = palavra;
            LBLCEP = cep;
        });
        // One kind label for the three addresses: the last code shown.
        connect(b, &BlocoEndereco::cepMostrado, this, [this, b] { LBLTIPOCEP = b->LBLTIPOCEP; });
        // A street's code shown leads on to its number in the tab order, the focus left where it is.
        connect(b, &BlocoEndereco::cepMostrado, this, [this, b] {
            using N = PerfilCadastro::NumeroNaOrdem;
            // Three outcomes: Nunca leaves the tab order alone, ForaDaInclusao changes it except
            // while including, and any other value changes it whenever a street's code is shown.
            // The test uses the block's own kind, not the shared label, so another address cannot
            // influence it.
            const N n = perfil().numeroNaOrdemAposCep;
            if (n == N::Nunca || b->LBLTIPOCEP != QLatin1String("1")) return;
            if (n == N::ForaDaInclusao && perfil().ehInclusaoEscolhida(CMBSEL->currentText(), LBLPSE)) return;
            primeiroNaOrdem(b->TXTNUMERO);
        });
    }
}

// Builds the contacts page, the activity and species widgets and the relationship frame, but adds
// only the contacts page to TABINFO. FRAOUTROS waits for montarRelacionamento, and the activity
// and species widgets are given no layout here.
void TelaEntidade::montarOutros() {
    const TextosCadastro &tx = perfil().textos;
    TABINFO = new TabStrip(TABGERAL);
    TABINFO->setObjectName(QStringLiteral("TABINFO"));
    auto *contatos = new QWidget(TABINFO);
    auto *vc = new QVBoxLayout(contatos);
    // The page's frames stand at the tab's own frame.
    vc->setContentsMargins(0, 0, 0, 0);
    FRACONTATOS_PRINCIPAL = new QGroupBox(tx.quadroContato, contatos);
    FRACONTATOS_PRINCIPAL->setObjectName(QStringLiteral("FRACONTATOS_PRINCIPAL"));
    auto *f = new QFormLayout(FRACONTATOS_PRINCIPAL);
    TXTCONTATOPRINCIPAL = kit::caixa(FRACONTATOS_PRINCIPAL, "TXTCONTATOPRINCIPAL", {.maximo = 30});
    TXTCONTATOPRINCIPAL->setToolTip(QStringLiteral("NOME DO CONTATO PRINCIPAL DA EMPRESA"));
    TXTEMAIL = kit::caixa(FRACONTATOS_PRINCIPAL, "TXTEMAIL", {.maximo = 30});
    TXTEMAIL->setToolTip(QStringLiteral("EMAIL - ENDEREÇO DE CORREIO ELETRONICO "));
    MSKTELEFONE = kit::fone(FRACONTATOS_PRINCIPAL, "MSKTELEFONE");
    MSKTELEFONE->setToolTip(QStringLiteral("FONE - TELEFONE "));
    MSKFAX = kit::fone(FRACONTATOS_PRINCIPAL, "MSKFAX");
    MSKFAX->setToolTip(QStringLiteral("FAX - NUMERO DE FAX"));
    f->addRow(QStringLiteral("CONTATO :"), TXTCONTATOPRINCIPAL);
    f->addRow(QStringLiteral("FONE:"), MSKTELEFONE);
    f->addRow(QStringLiteral("FAX:"), MSKFAX);
    f->addRow(QStringLiteral("EMAIL:"), TXTEMAIL);
    // Tab runs down the rows as they read.
    setTabOrder(TXTCONTATOPRINCIPAL, MSKTELEFONE);
    // The e-mail box was created second, so creation order alone would send Tab there before the
    // phone. The pairs have to be chained in sequence, since each call places its second box after
    // its first.
    setTabOrder(MSKTELEFONE, MSKFAX);
    setTabOrder(MSKFAX, TXTEMAIL);
    vc->addWidget(FRACONTATOS_PRINCIPAL);
    FRACONTATOS_OUTROS = new QGroupBox(QStringLiteral("OUTROS"), contatos);
    FRACONTATOS_OUTROS->setObjectName(QStringLiteral("FRACONTATOS_OUTROS"));
    listas = new ListasContato(FRACONTATOS_OUTROS);
    // Stops at the shorter of the two: with fewer names than tabs the remaining tabs keep their
    // own text, and surplus names are ignored.
    for (int i = 0; i < tx.abasListas.size() && i < listas->count(); ++i) listas->setTabText(i, tx.abasListas.at(i));
    listas->colunaVaziaCom = perfil().colunaVaziaComunicacao;
    // Where the member's screen keeps the count labels hidden until a load
    // that found rows shows them.
    if (perfil().contagensOcultasAteCarregar)
        for (QLabel *l : {listas->LBLITGCONTATO, listas->LBLITGFONE, listas->LBLITGMEIOS}) l->hide();
    (new QVBoxLayout(FRACONTATOS_OUTROS))->addWidget(listas);
    // The lists ask for the key and type at the moment they need them. Copies taken now would stay
    // as they are before any record is loaded, and carregarContatos may change the type just
    // before a load.
    listas->crs = [this] { return LBLCRS; };
    listas->idtrs = [this] { return LBLIDtRS; };
    vc->addWidget(FRACONTATOS_OUTROS);
    FRACONTATOS_MSGCAD = new QGroupBox(QStringLiteral("CADASTRO DE OUTRAS INFORMAÇOES"), contatos);
    FRACONTATOS_MSGCAD->setObjectName(QStringLiteral("FRACONTATOS_MSGCAD"));
    auto *msg = new QLabel(!tx.mensagemContatos.isEmpty()
                               ? tx.mensagemContatos
                               : QStringLiteral("APOS FAZER O CADASTRO INICIAL DO CLIENTE ,VOCE PODE ENTRAR NO CADASTRO NOVAMENTE "
                                                ",ATRAVES DA OPÇÃO DE MANUTENÇÃO , E ACRESCENTAR NOVOS CONTATOS ,TELEFONES E MEIOS "
                                                "DE COMUNICAÇÃO."),
                           FRACONTATOS_MSGCAD);
    msg->setWordWrap(true);
    (new QVBoxLayout(FRACONTATOS_MSGCAD))->addWidget(msg);
    vc->addWidget(FRACONTATOS_MSGCAD);
    TABINFO->addTab(contatos, tx.abaContatos);

    // Activity and species: the members place them.
    FRAATIVIDADE = new QGroupBox(QStringLiteral("ATIVIDADE DO CLIENTE"), this);
    FRAATIVIDADE->setObjectName(QStringLiteral("FRAATIVIDADE"));
    // Stays empty until a field of activity is picked: CMBATUACAO_Click fills it with that field's
    // activities and shows the frame.
    CMBATIVIDADE = kit::combo(FRAATIVIDADE, "CMBATIVIDADE");
    (new QHBoxLayout(FRAATIVIDADE))->addWidget(CMBATIVIDADE);
    // Hidden until a field of activity is picked, where no layout hides it.
    if (perfil().atividadeSoPelaEscolha) FRAATIVIDADE->hide();
    CMBATUACAO = kit::combo(this, "CMBATUACAO");
    CMBATUACAO->setToolTip(QStringLiteral("ATUAÇÃO -DEFINE A AREA DE ATUAÇÃO DA EMPRESA"));
    // Where it is placed has an effect: focarPrimeiroCampo considers the species only when it lies
    // inside the data frame and not below the name.
    CMBESPECIE = kit::combo(this, "CMBESPECIE");
    CMBESPECIE->setToolTip(QStringLiteral("DEFINE O TIPO DE RELACIONAMENTO DO CLIENTE COM A EMPRESA"));

    FRAOUTROS = new QGroupBox(tx.quadroOutros, TABINFO);
    FRAOUTROS->setObjectName(QStringLiteral("FRAOUTROS"));
    auto *go = new QGridLayout(FRAOUTROS);
    FRAMOSTRA = new PainelStatus(tx.quadroStatus, perfil().status, FRAOUTROS);
    go->addWidget(FRAMOSTRA, 0, 0, 1, 4);
    TXTREFERENCIALOCALEND = kit::caixaLinhas(FRAOUTROS, "TXTREFERENCIALOCALEND", {.maximo = 255});
    // Replaces the name given on creation with the profile's, so a lookup by object name must use
    // nomeReferencia.
    TXTREFERENCIALOCALEND->setObjectName(perfil().nomeReferencia);
    TXTREFERENCIALOCALEND->setToolTip(QStringLiteral("MOSTRA O LOCAL DE REFERENCIA DO ENDEREÇO DA RAZAO SOCIAL"));
    go->addWidget(new QLabel(tx.rotuloReferencia, FRAOUTROS), 2, 0);
    go->addWidget(TXTREFERENCIALOCALEND, 2, 1, 1, 3);
    MSKNIVER = kit::mascara(FRAOUTROS, "MSKNIVER", {.mascara = QStringLiteral("##/##/####")});
    go->addWidget(new QLabel(QStringLiteral("ANIVERSARIO .:"), FRAOUTROS), 3, 0);
    go->addWidget(MSKNIVER, 3, 1);
    LblDtCadastro = kit::rotulo(FRAOUTROS, "LblDtCadastro");
    LblDtAtualizacao = kit::rotulo(FRAOUTROS, "LblDtAtualizacao");
    LBLDTULTIMOCONTATO = kit::rotulo(FRAOUTROS, "LBLDTULTIMOCONTATO");
    // Each date with its caption; both carry the member's help text of that date.
    auto data = [&](const QString &legenda, QLabel *valor, const QString &dica, int linha, int coluna) {
        auto *l = new QLabel(legenda, FRAOUTROS);
        l->setToolTip(dica);
        valor->setToolTip(dica);
        go->addWidget(l, linha, coluna);
        go->addWidget(valor, linha, coluna + 1);
    };
    // Each date uses two columns, caption and value, starting at the column given: the first fills
    // 0 and 1 of row 4, the second 2 and 3 of the same row.
    data(QStringLiteral("DATA DE CADASTRO"), LblDtCadastro, tx.dicaDataCadastro, 4, 0);
    data(QStringLiteral("DATA ATUALIZAÇÃO"), LblDtAtualizacao, tx.dicaDataAtualizacao, 4, 2);
    data(QStringLiteral("ULTIMO CONTATO"), LBLDTULTIMOCONTATO, tx.dicaUltimoContato, 5, 0);
    TABGERAL->addTab(TABINFO, tx.abaInfo);
}

// Puts the frame built by montarOutros on a page of its own, after the pages TABINFO already has,
// so it must run after that method. Until then the frame belongs to the strip without being one of
// its pages.
void TelaEntidade::montarRelacionamento() { TABINFO->addTab(FRAOUTROS, perfil().textos.abaRelacionamento); }

}  // namespace korv
