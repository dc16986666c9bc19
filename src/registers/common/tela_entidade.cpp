#include "registers/common/tela_entidade.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_servicos.h"
#include "ui/kit.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace korv {

// The extra page shows with the record's other pages, locked as they are.
void TelaEntidade::mostrarPaginaOutros(bool habilitada) {
    if (!PAGINAOUTROS) return;
    TABGERAL->setTabVisible(m_abaOutros, true);
    PAGINAOUTROS->setEnabled(habilitada);
}

void TelaEntidade::iniciar() {
    // A member that does not place the field of activity or the species
    // leaves them off the screen.
    for (QWidget *w : std::initializer_list<QWidget *>{CMBATUACAO, CMBESPECIE})
        if (w->parentWidget() == this) w->hide();
    // A species box with no list of its own holds the member's species as
    // its text alone.
    if (perfil().tabelaEspecie.isEmpty() && !perfil().especiePadrao.isEmpty()) {
        CMBESPECIE->setEditable(true);
        CMBESPECIE->setInsertPolicy(QComboBox::NoInsert);
    }
    montarRelacionamento();
    for (const auto &f : perfil().blocosTela) adicionarBloco(f(*this));
    // A button named there takes the text as its own caption.
    for (const auto &[campo, texto] : perfil().textos.legendas)
        for (QWidget *w : findChildren<QWidget *>(campo)) {
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                b->setText(texto);
            else if (QLabel *l = kit::legendaDe(w))
                l->setText(texto);
        }
    aplicarFontes();
    ligarRegras();
    receber();
    Form_Load();
}

void TelaEntidade::aplicarFontes() {
    for (const auto &[campo, pontos] : perfil().fontesDosCampos)
        for (QWidget *w : findChildren<QWidget *>(campo)) {
            QFont f = w->font();
            f.setBold(true);
            if (pontos > 0) f.setPointSize(pontos);
            w->setFont(f);
        }
}

TelaEntidade::~TelaEntidade() {
    const QString nome = perfil().nomeTela;
    Receptores<ListaFones>::remover(nome, this);
    Receptores<ListaComunicacoes>::remover(nome, this);
    Receptores<ListaContatos>::remover(nome, this);
    Receptores<ReceptorFilial>::remover(nome, this);
    Receptores<ReceptorCep>::remover(nome, this);
}

// The sub-screens and the branch selector call back under the display name.
void TelaEntidade::receber() {
    const QString nome = perfil().nomeTela;
    Receptores<ListaFones>::registrar(nome, this);
    Receptores<ListaComunicacoes>::registrar(nome, this);
    Receptores<ListaContatos>::registrar(nome, this);
    Receptores<ReceptorFilial>::registrar(nome, this);
    if (perfil().cepDevolvido) Receptores<ReceptorCep>::registrar(nome, this);
}

bool TelaEntidade::fonesRecarregadosApos(bool exclusao) const {
    return (exclusao ? perfil().listasAposExcluir : perfil().listasAposGravar).fones;
}
bool TelaEntidade::comunicacoesRecarregadasApos(bool exclusao) const {
    return (exclusao ? perfil().listasAposExcluir : perfil().listasAposGravar).comunicacoes;
}
bool TelaEntidade::contatosRecarregadosApos(bool exclusao) const {
    return (exclusao ? perfil().listasAposExcluir : perfil().listasAposGravar).contatos;
}

BlocoEndereco *TelaEntidade::bloco(EnderecoCep e) const {
    switch (e) {
    case EnderecoCep::Principal: return endPrincipal;
    case EnderecoCep::Entrega: return endEntrega;
    case EnderecoCep::Fatura: return endFatura;
    }
    return endPrincipal;
}

QString TelaEntidade::idCep(EnderecoCep endereco) const { return bloco(endereco)->LBLIDcep; }

void TelaEntidade::definirIdCep(EnderecoCep endereco, const QString &idCep) {
    bloco(endereco)->LBLIDcep = idCep;
}

void TelaEntidade::receberFilial(const EscolhaFilial &escolha) {
    if (perfil().seletorDoPrincipalSemVolta) return;
    rotina("CMBCADASTRO_Click", [&] {
        if (modoEh({"INCLUIR_FILIAL"})) {
            // The head office's frame shows the selector's text as it stood.
            LBLMATRIZ = escolha.nome;
            // The new branch is saved under the key of the head office chosen
            // for it: kept as the screen held it, the branch would be stored
            // under no head office (0) or under the one of the record shown
            // before, while the frame names the chosen one.
            LBLCMZ = escolha.cmz;
            CmbClasse_Click();
            CMBCLASSE->setEnabled(false);
            OPTIE->setChecked(true);
            OPTIE_Click();
        } else {
            CMBESPECIE->setCurrentIndex(-1);
            if (modoEh({"REPARAR"})) CMBCADASTRO->setEnabled(false);
        }
    });
}

// The start empties what the member's own clearing names; a record about
// to be shown (the display's clearing, in "SEL") finds every field emptied
// first, so that nothing of the record shown before stays behind it.
void TelaEntidade::LIMPAR_CAMPOS() {
    rotina("LIMPAR_CAMPOS", [this] {
        const bool inicio = modoEh({"INICIAR"});
        // An include's own clearing (iniciarModo) leaves the head office
        // the record shown last left, where a branch included next takes it.
        static const QStringList matriz{QStringLiteral("LBLCMZ"), QStringLiteral("LBLCODMATRIZ"),
                                        QStringLiteral("LBLMATRIZ")};
        const bool fica = perfil().matrizFicaNaInclusao && modoEh({"INCLUIR", "VISUALIZAR"});
        m_limpeza = Limpeza{inicio ? &perfil().limposNoInicio : nullptr, fica ? &matriz : nullptr};
        const Limpeza &l = m_limpeza;
        auto vai = [&l](QObject *w, const char *nome) { return l.limpa(QLatin1String(nome), w->objectName()); };
        if (inicio) {
            if (l.limpa(QStringLiteral("LBLCRS"))) {
                LBLCRS.clear();
                LBLCRSVISIVEL->clear();
            }
            if (vai(CMBSEL, "CMBSEL")) CMBSEL->setCurrentIndex(-1);
            if (vai(pesquisa->CMBOPCAO, "CMBOPCAO")) pesquisa->CMBOPCAO->setCurrentIndex(-1);
            if (vai(CMBCADASTRO, "CMBCADASTRO")) CMBCADASTRO->setCurrentIndex(-1);
        }
        for (auto [m, nome] : {std::pair{MSKNIVER, "MSKNIVER"}, {MSKCNPJ, "MSKCNPJ"}, {MSKCPF, "MSKCPF"},
                               {MSKTELEFONE, "MSKTELEFONE"}, {MSKFAX, "MSKFAX"}})
            if (vai(m, nome)) m->setMaskText(m->textoVazio());
        for (auto [t, nome] : {std::pair<QLineEdit *, const char *>{TXTNOMECLIENTE, "TXTNOMECLIENTE"},
                               {TXTFANTASIA, "TXTFANTASIA"}, {TXTETIQUETA, "TXTETIQUETA"}, {TXTIE, "TXTIE"},
                               {TXTRG, "TXTRG"}, {TXTCONTATOPRINCIPAL, "TXTCONTATOPRINCIPAL"}, {TXTEMAIL, "TXTEMAIL"}})
            if (vai(t, nome)) t->clear();
        if (vai(TXTREFERENCIALOCALEND, "TXTREFERENCIALOCALEND")) TXTREFERENCIALOCALEND->clear();
        // Before a record is shown, or an include, an emptied registration
        // is one to type again, not exempt; the start leaves the box and the
        // options as they stood (the include that may follow empties them).
        if (!inicio && vai(TXTIE, "TXTIE")) {
            TXTIE->setEnabled(true);
            OPTIE->setChecked(true);
        }
        if (!inicio && vai(TXTNOMECLIENTE, "TXTNOMECLIENTE")) TXTNOMECLIENTE->setEnabled(true);
        if (vai(CMBCLASSE, "CMBCLASSE")) CMBCLASSE->setCurrentIndex(-1);
        // A list emptied takes the code of its pick with it. A species box
        // with no list of its own holds the text the combos' fill wrote, no
        // record's value: the clearing before a display leaves it.
        const bool especieFixa = perfil().tabelaEspecie.isEmpty() && !perfil().especiePadrao.isEmpty();
        if (especieFixa ? l.nomeia(CMBESPECIE->objectName()) : vai(CMBESPECIE, "CMBESPECIE")) {
            CMBESPECIE->setCurrentIndex(-1);
            LBLIDeRS.clear();
            m_especieDoCodigo.clear();
        }
        if (vai(CMBINDICADORIE, "CMBINDICADORIE")) {
            CMBINDICADORIE->setCurrentIndex(-1);
            LBLCODIDIE.clear();
        }
        if (vai(CMBATUACAO, "CMBATUACAO")) {
            CMBATUACAO->setCurrentIndex(-1);
            LBLcATUA.clear();
        }
        if (vai(CMBATIVIDADE, "CMBATIVIDADE")) {
            CMBATIVIDADE->setCurrentIndex(-1);
            LBLcATCOM.clear();
        }
        for (auto [r, nome] : {std::pair{LblDtCadastro, "LblDtCadastro"}, {LblDtAtualizacao, "LblDtAtualizacao"},
                               {LBLDTULTIMOCONTATO, "LBLDTULTIMOCONTATO"}})
            if (vai(r, nome)) r->clear();
        // The head office and the principal: each hidden key with the label
        // that shows it (the company's screen names the head office's key
        // LBLCODMATRIZ).
        if (l.limpa(QStringLiteral("LBLMATRIZ"))) {
            LBLMATRIZ.clear();
            LBLMATRIZV->clear();
        }
        if (l.limpa(QStringLiteral("LBLCMZ"), QStringLiteral("LBLCODMATRIZ"))) {
            LBLCMZ.clear();
            LBLCMZV->clear();
        }
        if (l.limpa(QStringLiteral("LBLRAZAOPRINCIPAL"))) {
            LBLRAZAOPRINCIPAL.clear();
            LBLRAZAOPRINCIPALV->clear();
        }
        if (l.limpa(QStringLiteral("LBLCRS_PRI"))) {
            LBLCRS_PRI.clear();
            LBLCRS_PRIV->clear();
        }
        for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura})
            if (b) b->limpar(l);
        for (auto [s, nome] :
             {std::pair<QString *, const char *>{&LBLIDtRSPRI, "LBLIDtRSPRI"}, {&LBLIDcRSPRI, "LBLIDcRSPRI"},
              {&LBLCMZPRI, "LBLCMZPRI"}, {&LBLCLISUB, "LBLCLISUB"}, {&LBLIDeRS, "LBLIDeRS"}, {&LBLCODIDIE, "LBLCODIDIE"},
              {&LBLSPS, "LBLSPS"}, {&LBLSPS_NEW, "LBLSPS_NEW"}, {&LBLCODCONDOMINIO, "LBLCODCONDOMINIO"},
              {&LBLCADASTROENTREGA, "LBLCADASTROENTREGA"}, {&LBLCADASTROFATURA, "LBLCADASTROFATURA"},
              {&LBLcATUA, "LBLcATUA"}, {&LBLcATCOM, "LBLcATCOM"}})
            if (l.limpa(QLatin1String(nome))) s->clear();
        // The search's texts stay through a display; a start that names them empties them.
        for (auto [t, nome] : {std::pair{pesquisa->TXTPESQUISA, "TXTPESQUISA"}, {pesquisa->TXTOPCAO, "TXTOPCAO"}})
            if (l.nomeia(QLatin1String(nome))) t->clear();
        if (l.nomeia(QStringLiteral("LBLCODPESQUISA"))) pesquisa->LBLCODPESQUISA.clear();
        // The entity type and the register kind: the load's start writes the
        // member's own; a later start leaves them, but a member with none of
        // its own empties them with the kind's list. A record about to be
        // shown starts from the member's own kind.
        const PerfilCadastro &p = perfil();
        const QString tipo = p.identidadeDaCarga ? QString::number(p.idtRS) : p.idtRSNaCarga;
        const QString cadastro = p.identidadeDaCarga ? QStringLiteral("1") : p.idcRSNaCarga;
        if (!inicio) {
            LBLIDcRS = cadastro;
            if (p.identidadeDaCarga) LBLIDtRS = tipo;
        } else if (!m_identidadeEscrita) {
            if (!tipo.isEmpty()) LBLIDtRS = tipo;
            if (!cadastro.isEmpty()) LBLIDcRS = cadastro;
            m_identidadeEscrita = true;
        } else {
            const bool comOCadastro = vai(CMBCADASTRO, "CMBCADASTRO");
            if (tipo.isEmpty() && (comOCadastro || l.limpa(QStringLiteral("LBLIDtRS")))) LBLIDtRS.clear();
            if (cadastro.isEmpty() && (comOCadastro || l.limpa(QStringLiteral("LBLIDcRS")))) LBLIDcRS.clear();
        }
        m_registro = RegistroEntidade();
        for (const Ligacao &g : m_ligacoesProprias)
            if (l.limpa(g.nome)) g.mostrar(QVariant());
        for (BlocoCadastro *b : m_blocos) b->blocoLimpar();
        m_limpeza = Limpeza{};
    });
}

// An include picked from the operation list (or the file import that builds
// one) empties every field before its lists and layout, whatever the
// member's start leaves: the boxes it leaves hold the last record's values
// (typed into an include, shown or altered), some of them on a page the user
// may never open, and the new record would be saved with another record's
// phone, fax, contact or label, or with what was typed added to what was
// left. An include begun by an opener that wrote its own values is not
// emptied; a member whose branch takes its head office from the record
// shown last keeps that key.
void TelaEntidade::iniciarModo() {
    TelaCadastro::iniciarModo();
    if (!operacaoRecemEscolhida() || !modoEh({"INCLUIR", "VISUALIZAR"})) return;
    LIMPAR_CAMPOS();
    LBLCRS.clear();
    LBLCRSVISIVEL->clear();
}

void TelaEntidade::CARREGAR_COMBO() {
    if (!modoEh({"VISUALIZAR"})) {
        if (modoEh({"CADASTRAR", "SEL", "INCLUIR"})) {
            using servicos::CARREGAR_COMBO;
            const PerfilCadastro &p = perfil();
            // The register kinds this member offers.
            if (p.especieNoCadastro) {
                CARREGAR_COMBO(CMBCADASTRO, p.tabelaEspecie, QStringLiteral("ESPECIE_RS"), QStringLiteral("IDeRS"));
            } else if (!p.cadastrosFixos.isEmpty()) {
                CMBCADASTRO->clear();
                CMBCADASTRO->addItems(p.cadastrosFixos);
            } else if (p.filtroCadastro.isEmpty())
                CARREGAR_COMBO(CMBCADASTRO, QStringLiteral("SIS_RS_IDCADASTRO"), QStringLiteral("CADASTRO"));
            else
                servicos::CARREGAR_COMBO_FILTRO_TEXTO(CMBCADASTRO, QStringLiteral("SIS_RS_IDCADASTRO"),
                                                      QStringLiteral("CADASTRO"), p.filtroCadastro, QStringLiteral("S"));
            // A species in a list of its own: the class is not chosen through a kind.
            if (p.especieNoCadastro || p.especieAParte) {
                CMBCLASSE->clear();
                CMBCLASSE->addItems(p.classes);
            }
            for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura}) {
                if (!b) continue;
                CARREGAR_COMBO(b->CMBCOMPLEMENTO, QStringLiteral("ZTR_COMPLEMENTO"), QStringLiteral("NOME_CCE"),
                               QStringLiteral("CCE"));
                b->CMBCOMPLEMENTO->setCurrentText(QStringLiteral("S/COMPLEMENTO"));
                const char *nome = b == endPrincipal ? "CMBCOMPLEMENTO_Click"
                                                     : (b == endEntrega ? "CMBCOMPLEMENTO_EE_Click" : "CMBCOMPLEMENTO_EF_Click");
                rotina(nome, [b] { b->CMBCOMPLEMENTO_Click(); });
                if (b->CMBPAIS) {
                    CARREGAR_COMBO(b->CMBPAIS, QStringLiteral("ZTR_PAIS"), QStringLiteral("PAIS"));
                    b->CMBPAIS->setCurrentIndex(-1);
                    b->LBLCPAIS.clear();
                }
            }
            if (!p.tabelaEspecie.isEmpty())
                CARREGAR_COMBO(CMBESPECIE, p.tabelaEspecie, QStringLiteral("ESPECIE_RS"), QStringLiteral("IDeRS"));
            CARREGAR_COMBO(CMBATUACAO, QStringLiteral("SIS_RS_ATUA"), QStringLiteral("NOME_ATUACAO"),
                           QStringLiteral("cATUA"));
            // No species chosen: none stays behind the box (an include picked
            // while a record is altered); a record shown sets its own.
            if (p.especiePadrao.isEmpty()) {
                CMBESPECIE->setCurrentIndex(-1);
                LBLIDeRS.clear();
            } else CMBESPECIE->setCurrentText(p.especiePadrao);
            for (QComboBox *c : {CMBCADASTRO, CMBATUACAO}) c->setCurrentIndex(-1);
            // The field of activity refilled chooses none: no code stays behind it.
            LBLcATUA.clear();
            for (BlocoCadastro *b : m_blocos) b->blocoCarregarCombos();
        }
    } else {
        LBLARQUIVONFE->clear();
        File1->clear();
        CMBTIPODEARQUIVO->clear();
        CMBTIPODEARQUIVO->addItems({QStringLiteral("TODOS"), QStringLiteral("*.XML")});
        CMBTIPODEARQUIVO->setCurrentText(QStringLiteral("*.XML"));
    }
    if (modoEh({"REPARAR", "CONSULTAR", "DESLIGAR", "INFORMAR"})) {
        pesquisa->CMBOPCAO->clear();
        pesquisa->CMBOPCAO->addItems(perfil().modosPesquisa);
        rotina("CmbOpcao_Click", [this] { pesquisa->CmbOpcao_Click(); });
    }
}

void TelaEntidade::MOSTRAR_OBJETOS() {
    TelaCadastro::MOSTRAR_OBJETOS();
    const PerfilCadastro &p = perfil();
    for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, false);
    if (PAGINAOUTROS) TABGERAL->setTabVisible(m_abaOutros, false);
    FRASELRAZAO->hide();
    FRAMATRIZ->hide();
    FRACLIENTEPRINCIPAL->hide();
    TABINFO->setTabVisible(0, false);
    TABINFO->setTabVisible(1, false);
    if (!p.atividadeSoPelaEscolha) FRAATIVIDADE->hide();
    CMBCLASSE->setEnabled(true);
    FRAVISUALIZAR->hide();
    FRAARQUIVO->hide();
    listas->BTCONTATO->hide();
    listas->BTTELEFONE->hide();
    listas->BTCOMUNICACAO->hide();
    if (p.contatoNaListaDaManutencao && modoEh({"INFORMAR"}) && !LBLPSE.isEmpty() &&
        LBLPSE.toInt() == p.operacoes.reparar)
        listas->BTCONTATO->show();
    if (modoEh({"INICIAR"})) {
        LBLAJUDA->setText(p.textos.ajudaIniciar);
    } else if (modoEh({"VISUALIZAR"})) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(p.textos.ajudaVisualizar);
        FRAARQUIVO->show();
    } else if (modoEh({"INCLUIR", "CADASTRAR"})) {
        // The help line keeps the text it had beside the record's pages.
        FRAOPCAO->show();
        LBLAJUDA->show();
        CMBCADASTRO->setEnabled(true);
        CMBSEL->setEnabled(false);
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        FRACLIENTE->setEnabled(true);
        CMBCADASTRO->setCurrentText(p.cadastroNovo);
        if (p.especieNoCadastro) {
            LBLIDtRS = QString::number(p.idtRS);
            LBLIDcRS = QStringLiteral("1");
        }
        rotina("CMBCADASTRO_Click", [this] { CMBCADASTRO_Click(); });
        // The kind beside a species of its own is preset and locked.
        if (p.especieAParte) CMBCADASTRO->setEnabled(false);
        if (p.cadastroNovo.isEmpty() && p.classesSemCadastroNovo) {
            CMBCLASSE->clear();
            CMBCLASSE->addItems(p.classes);
        }
        CMBCLASSE->setCurrentText(p.classeNova);
        rotina("CmbClasse_Click", [this] { CmbClasse_Click(); });
        // A new record's indicator is the one its class shows: none stays
        // behind a list the class left empty.
        if (modoEh({"INCLUIR"}) && CMBINDICADORIE->currentText().isEmpty()) LBLCODIDIE.clear();
        TABGERAL->setTabVisible(1, true);
        TABCADENDERECO->setTabVisible(0, true);
        const bool comCep = modoEh({"CADASTRAR"}) && !endPrincipal->LBLIDcep.isEmpty() &&
                            endPrincipal->LBLIDcep != QLatin1String("0");
        endPrincipal->setEnabled(true);
        for (int i = 0; i < 2; ++i)
            if (QCheckBox *c = caixaIgual(i)) c->setEnabled(true);
        if (!(modoEh({"CADASTRAR"}) && p.quadrosMantidosSemCepNaImportacao && endPrincipal->LBLIDcep.isEmpty()))
            endPrincipal->mostrarAjuda(!comCep && !p.enderecoAbertoNaInclusao);
        for (BlocoEndereco *b : {endEntrega, endFatura}) {
            if (!b) continue;
            b->setEnabled(true);
            b->mostrarAjuda(true);
        }
        TABGERAL->setTabVisible(2, true);
        FRACONTATOS_PRINCIPAL->setEnabled(true);
        // Where nothing adds them, no word on adding them later.
        FRACONTATOS_MSGCAD->setVisible(!p.semListas && !p.listasSemBotoes);
        FRACONTATOS_OUTROS->hide();
        if (!p.listasSemBotoes && !p.semListas && p.contatoNaInclusao) listas->BTCONTATO->show();
        TABINFO->setTabVisible(0, true);
        TABINFO->setTabVisible(1, true);
        FRAOUTROS->setEnabled(true);
        mostrarPaginaOutros(true);
        LBLSPS = QString::number(p.status.novo);
        // A status panel the screen never shows is not filled: no look-up.
        if (!FRAMOSTRA->isHidden())
            FRAMOSTRA->LBLSTATUSKORVANDE->setText(
                servicos::BUSCAR_STATUS(QStringLiteral("KORVANDE"), qint16(p.status.novo)));
        if (!p.textos.statusNovo.isEmpty()) FRAMOSTRA->LBLSTATUSPARADO->setText(p.textos.statusNovo);
        if (!p.especiePadrao.isEmpty()) {
            CMBESPECIE->setCurrentText(p.especiePadrao);
            m_especieDoCodigo = p.especiePadrao;
            // A member with no species table only shows the text: no code goes with it.
            if (!p.tabelaEspecie.isEmpty())
                LBLIDeRS = QString::number(servicos::BUSCAR_CODIGO(p.especiePadrao, p.tabelaEspecie,
                                                                   QStringLiteral("ESPECIE_RS"), QStringLiteral("IDeRS")));
            classePelaEspecie();
        }
        LblDtCadastro->setText(DATA_SISTEMA);
        LblDtAtualizacao->setText(DATA_SISTEMA);
        if (p.textos.dataUltimoContatoNova) LBLDTULTIMOCONTATO->setText(DATA_SISTEMA);
        aplicarModeloDocumento();
        for (BlocoCadastro *b : m_blocos) b->blocoMostrarObjetos();
        if (p.focoNoPrimeiroCampo) focarPrimeiroCampo();
        if (modoEh({"CADASTRAR"})) LBLPROCESSO = QStringLiteral("INCLUIR");
        return;
    } else if (modoEh({"SEL", "ALTERAR", "ENCERRAR_DESLIGAR"})) {
        // The record being ended is shown locked, as when it was chosen.
        const bool sel = !modoEh({"ALTERAR"});
        FRAOPCAO->show();
        LBLAJUDA->show();
        CMBSEL->setEnabled(!sel);
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        FRACLIENTE->setEnabled(!sel);
        TABGERAL->setTabVisible(1, true);
        TABCADENDERECO->setTabVisible(0, true);
        // A member whose read-only view leaves the address or the main
        // contact alone keeps them as they stand.
        if (!sel || !p.enderecoLivreNaSelecao) endPrincipal->setEnabled(!sel);
        // The boxes "equal to the main address" belong to the main address's
        // page: locked with it.
        for (int i = 0; i < 2; ++i)
            if (QCheckBox *c = caixaIgual(i)) c->setEnabled(!sel);
        endPrincipal->mostrarAjuda(false);
        if (empresa()) {
            const QString *flags[] = {&LBLCADASTROENTREGA, &LBLCADASTROFATURA};
            for (int i = 0; i < 2; ++i) {
                QCheckBox *c = caixaIgual(i);
                if (!c) continue;
                c->show();
                c->setChecked(*flags[i] != QLatin1String("N"));
                if (*flags[i] == QLatin1String("N")) {
                    TABCADENDERECO->setTabVisible(i + 1, true);
                    extra(i)->mostrarAjuda(false);
                }
            }
        }
        for (BlocoEndereco *b : {endEntrega, endFatura})
            if (b) b->setEnabled(!sel);
        TABGERAL->setTabVisible(2, true);
        if (!sel || !p.contatoLivreNaSelecao) FRACONTATOS_PRINCIPAL->setEnabled(!sel);
        FRACONTATOS_MSGCAD->hide();
        FRACONTATOS_OUTROS->setVisible(!p.semListas);
        if (sel && !p.semListas) {
            rotina("CARREGAR_GRIDCOM", [this] { listas->CARREGAR_GRIDCOM(); });
            rotina("CARREGAR_GRIDCONTATO", [this] { carregarContatos(); });
            rotina("CARREGAR_GRIDFONE", [this] { listas->CARREGAR_GRIDFONE(); });
        } else if (!sel && !p.listasSemBotoes && !p.semListas) {
            for (QPushButton *b : {listas->BTCONTATO, listas->BTTELEFONE, listas->BTCOMUNICACAO}) b->show();
        }
        TABINFO->setTabVisible(0, true);
        TABINFO->setTabVisible(1, true);
        // Only where the member places the activity: off its page the frame
        // would stand over the window's corner.
        if (!p.atividadeSoPelaEscolha && FRAATIVIDADE->parentWidget() != this && !LBLcATUA.isEmpty() &&
            !LBLcATCOM.isEmpty())
            FRAATIVIDADE->show();
        if (!sel || !p.contatoLivreNaSelecao) FRAOUTROS->setEnabled(!sel);
        mostrarPaginaOutros(!sel);
    }
    aplicarModeloDocumento();
    if (p.inscricao == PoliticaInscricao::IsentoFixo && modoEh({"INCLUIR", "SEL", "ALTERAR", "EXCLUIR"}) && empresa())
        fixarIsento();
    if (p.inscricao == PoliticaInscricao::PorIndicador && modoEh({"SEL", "ALTERAR", "EXCLUIR"}) && empresa())
        inscricaoPorIndicador();
    if (p.especieAParte) CMBCADASTRO->setEnabled(false);
    // The species chooses the class: the user cannot.
    if (p.politicaClasse == PoliticaClasse::PorEspecie) CMBCLASSE->setEnabled(false);
    for (BlocoCadastro *b : m_blocos) b->blocoMostrarObjetos();
    // The operation combo locks once a search starts: the search takes the
    // focus, not the first button (where a space would cancel it).
    // A member whose search keeps the focus where the choice left it: the
    // operation combo, which the layout's redraw of its frame had passed on.
    if (modoEh({"CONSULTAR", "REPARAR", "DESLIGAR", "INFORMAR"})) {
        if (p.focoAoIniciarPesquisa) pesquisa->focarEntrada();
        else if (CMBSEL->isVisible() && CMBSEL->isEnabled()) CMBSEL->setFocus();
    }
    // The alter button hides itself: its focus would pass to the next
    // button ("AJUDA"); the record's first field takes it, as on include.
    if (modoEh({"ALTERAR"}) && p.focoNoPrimeiroCampo) focarPrimeiroCampo();
    if (p.abasPrimeirasNaOrdem && modoEh({"INICIAR", "CONSULTAR", "REPARAR", "DESLIGAR"})) primeiroNaOrdem(TABGERAL);
}

// A member of persons only offers no kind, class or state-registration
// indicator: those rows keep the values the include gave them, unseen.
void TelaEntidade::aplicarModeloDocumento() {
    const ModeloDocumento m = perfil().documentos;
    QList<QWidget *> ocultos;
    if (!perfil().cadastroNaTela) ocultos << CMBCADASTRO;
    if (perfil().semDocumentos()) {
        // A member without documents: no class, indicator or document at all.
        for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCPF, MSKCNPJ, TXTRG, TXTIE, OPTIE,
                                                           OPTISENTO})
            w->hide();
        ocultos << CMBCLASSE << CMBINDICADORIE;
    } else if (m == ModeloDocumento::Pessoa) {
        ocultos << CMBCADASTRO << CMBCLASSE << CMBINDICADORIE;
    } else {
        // A company only: no class, CPF nor RG; a member may keep no indicator.
        if (m == ModeloDocumento::Empresa) ocultos << CMBCLASSE << MSKCPF << TXTRG;
        if (!perfil().indicadorIE) ocultos << CMBINDICADORIE;
    }
    // A member without the class switch keeps its own captions of the documents.
    const QStringList &rotulos = perfil().textos.rotulosDocumento;
    if (rotulos.size() == 2) {
        LBLMCPFCNPJ->setText(rotulos.at(0));
        LBLMRGIE->setText(rotulos.at(1));
    }
    if (!perfil().textos.dicaDocumento.isEmpty()) LBLMCPFCNPJ->setToolTip(perfil().textos.dicaDocumento);
    for (QWidget *w : ocultos) {
        w->hide();
        const int i = gradeDados->indexOf(w);
        if (i < 0) continue;  // not a row of its own
        int linha, coluna, linhas, colunas;
        gradeDados->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
        if (QLayoutItem *rotulo = gradeDados->itemAtPosition(linha, 0))
            if (rotulo->widget()) rotulo->widget()->hide();
    }
    // The height of the hidden rows (the member's own, or the documents of the
    // class not taken) goes to the frame's foot: the rows shown keep together
    // instead of spreading it between them.
    const int ultima = gradeDados->rowCount() - 1;
    QLayoutItem *fim = gradeDados->itemAtPosition(ultima, 0);
    if (!fim || !fim->spacerItem())
        gradeDados->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), ultima + 1, 0);
}

}  // namespace korv
