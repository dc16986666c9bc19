// The legal-entity template: its layout over the shared register screen and
// the profile data its members share.
#include "registers/common/tela_juridica.h"

#include "core/entidades.h"
#include "core/globais.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"
#include "ui/kit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRect>
#include <QVBoxLayout>

namespace korv {

PerfilCadastro modeloJuridico(int idtRS, int cfs, const char *classe, const char *nomeTela, qint32 incluir,
                              qint32 consultar, qint32 reparar) {
    PerfilCadastro p;
    p.tabela = tabelaDaEntidade(idtRS);
    p.tabelaEspecie = p.tabela + QStringLiteral("_ESPECIE");
    p.especieNoCadastro = true;
    // A species picked takes the code of the first row of its name.
    p.especiePeloNome = true;
    p.tipoRazao = entidade(idtRS) ? entidade(idtRS)->tipo : QString();
    p.idtRS = idtRS;
    p.cfs = cfs;
    p.classeTela = QString::fromLatin1(classe);
    p.nomeTela = QString::fromUtf8(nomeTela);
    p.chamadorCep = p.nomeTela;
    p.menu = QStringLiteral("MNU_FRMCADCLIENTE");
    OperacoesCadastro &o = p.operacoes;
    o.incluir = incluir;
    o.consultar = consultar;
    o.reparar = reparar;
    // A change saved under the repair operation passes the include's checks.
    o.validar = {incluir, reparar};
    o.inclusao = {incluir};
    o.verificarDuplicado = {incluir, reparar};
    o.participante = {};
    p.inscricao = PoliticaInscricao::IsentoFixo;
    // The address and information pages hold their frames with no tab bar of
    // their own while each holds one page.
    p.abasInternasSoComVarias = true;
    // The template's label has no key rule of its own: Enter leaves the
    // focus in it.
    p.enterEtiqueta.clear();
    // Every typed letter turns to upper case, the e-mail's too.
    p.emailMinusculo = false;
    p.cadastroNovo.clear();
    p.classeNova = QStringLiteral("PESSOA JURIDICA");
    // The start empties the key and the operation, search and kind combos,
    // the search text, the name, trade name, number and complement, the
    // address labels, the two dates, the postal code and the CNPJ.
    p.limposNoInicio = limpezaDoModelo();
    p.status.palavra = [](qint16) { return QString(); };
    // The template never writes SPS: what another program stored stays.
    p.status.gravado = false;
    TextosCadastro &t = p.textos;
    t.rotuloCadastro = QStringLiteral("ESPECIE");
    t.abaEndereco = QStringLiteral("Endereço");
    t.abaInfo = QStringLiteral("Informaçoes");
    t.abaPrincipal = QStringLiteral("Principal");
    t.quadroContato = QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO CLIENTE");
    t.quadroOutros = QString();
    t.rotuloClasse = QStringLiteral("CLASSE CLIENTE .:");
    t.rotuloNome = QStringLiteral("RAZAO SOCIAL");
    t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL");
    t.excluirReinicia = true;
    t.fechaAposSalvarChamado = false;
    t.nome = QStringLiteral("É Obrigatório Informar o Nome do Cliente !");
    t.classe = QStringLiteral("FAVOR INFORMAR A CLASSE DO CLIENTE !");
    t.cep = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !");
    t.numero = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !");
    t.dupTelefone = QStringLiteral("O NUMERO DO TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE");
    t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO ORGAOPUBLICO");
    const QString sair = QStringLiteral("BTSAIR"), cancelar = p.nomeCancelar, salvar = QStringLiteral("BtSalvar");
    p.botoesOcultos = {QStringLiteral("BTALTERAR"), cancelar, QStringLiteral("BtExcluir"), QStringLiteral("BTPESQUISAR"),
                       salvar, sair, QStringLiteral("BTVER"), QStringLiteral("BTCADASTRAR")};
    p.botoes = {{{QStringLiteral("INICIAR")}, {sair}, {}},
                {{QStringLiteral("INCLUIR")}, {cancelar, sair, salvar}, {}},
                {{QStringLiteral("ALTERAR")}, {salvar, cancelar, sair}, {}},
                {{QStringLiteral("CONSULTAR"), QStringLiteral("REPARAR")}, {cancelar, sair}, {}},
                {{QStringLiteral("SEL")}, {cancelar, sair}, {QStringLiteral("BTALTERAR"), QStringLiteral("BtExcluir")}}};
    p.grade = gradePadrao();
    p.colunasDiretas = {QStringLiteral("RAZAO SOCIAL"), QStringLiteral("FANTASIA"), QStringLiteral("ETIQUETA")};
    p.modosPesquisa = {QStringLiteral("DIRETO GRID"), QStringLiteral("OUTROS")};
    // The thirteen search kinds, in list order. The referrer compares
    // nothing: these records keep none.
    criteriosDoModelo(p, {QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CODIGO"),
                          QStringLiteral("ENDEREÇO_RUA"), QStringLiteral("ENDEREÇO_NR"), QStringLiteral("ENDEREÇO_COMPL"),
                          QStringLiteral("FONE"), QStringLiteral("INDICAÇÃO"), QStringLiteral("INSCR.ESTADUAL"),
                          QStringLiteral("NOME-RAZAO SOCIAL"), QStringLiteral("NOME-FANTASIA"),
                          QStringLiteral("NOME-ETIQUETA"), QStringLiteral("RG")});
    return p;
}

void criteriosDoModelo(PerfilCadastro &p, const QStringList &nomes) {
    p.criterios.clear();
    const QVector<CriterioPesquisa> todos = criteriosPadrao();
    for (const QString &k : nomes)
        for (CriterioPesquisa c : todos)
            if (c.nome == k) {
                if (c.nome == QStringLiteral("ENDEREÇO_RUA")) c.limite = 36;
                if (c.entrada == EntradaCriterio::Lista) c.alvo.clear();
                p.criterios << c;
            }
}

PerfilCadastro modeloPessoa(int idtRS, int cfs, const char *classe, const char *nomeTela, qint32 incluir,
                            qint32 consultar, qint32 reparar, bool tambemEmpresa) {
    PerfilCadastro p = modeloJuridico(idtRS, cfs, classe, nomeTela, incluir, consultar, reparar);
    p.tabelaEspecie.clear();
    p.especieNoCadastro = false;
    // The plain kind, with no combo to choose it.
    p.cadastrosFixos = {QStringLiteral("RAZAO")};
    p.cadastroNovo = QStringLiteral("RAZAO");
    p.classeNova = QStringLiteral("PESSOA FISICA");
    // Their alter and exit buttons are BtAlterar and BtSair.
    p.nomesDosBotoes = {{QStringLiteral("BTALTERAR"), QStringLiteral("BtAlterar")},
                        {QStringLiteral("BTSAIR"), QStringLiteral("BtSair")}};
    // They carry the print and consult buttons and the record navigation
    // frame, which no mode shows.
    p.botoesNuncaMostrados = {botaoConsulta(), {QStringLiteral("BtImp"), QStringLiteral("Im&primir")}};
    p.quadroMovimento = botoesDeMovimento() << QStringLiteral("LBLREGISTRO");
    // The key of the record shown is held in a hidden label.
    p.chaveNaTela = false;
    // Nothing of their layout hides the help line while they search.
    p.ajudaNaPesquisa = true;
    // Their list statement has no ordering clause: the sort combo is read by no routine.
    p.ordemDaPesquisaLida = false;
    // A search started leaves the focus where the operation's choice left it.
    p.focoAoIniciarPesquisa = false;
    if (tambemEmpresa) {
        p.documentos = ModeloDocumento::PorClasse;
        p.classes = {QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")};
        p.inscricao = PoliticaInscricao::OpcaoIsento;
    } else {
        p.documentos = ModeloDocumento::Pessoa;
        p.classes = {QStringLiteral("PESSOA FISICA")};
    }
    p.documentosObrigatorios = false;
    // No status and no date but the include's time and user.
    p.status.gravado = false;
    TextosCadastro &t = p.textos;
    t.dataAtualizadaNaInclusao = false;
    t.dataAtualizadaNaAlteracao = false;
    t.dataCadastroNaInclusao = false;
    t.dataUltimoContatoNaInclusao = false;
    t.rotuloCadastro = QStringLiteral("CADASTRO");
    t.rotuloNome = QStringLiteral("NOME");
    t.rotuloReferencia = QStringLiteral("REFERENCIA");
    // The person members' screens show the bank's help and the client's captions.
    t.ajudaIniciar = QStringLiteral(
        "CADASTRO DO BANCO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO BANCO ,<< "
        "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO "
        "CADASTRO ");
    t.abaDados = QStringLiteral("DADOS");
    t.abaEndereco = QStringLiteral("ENDEREÇO");
    t.abaInfo = QStringLiteral("INFORMAÇOES");
    t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
    t.quadroOutros = QStringLiteral("OUTROS");
    t.emailInvalido = QStringLiteral("O EMAIL INFORMADO NÃO É VÁLIDO!!!!!!");
    // A document refused at the save says so, with the words of its leave check.
    t.cpfInvalido = TelaEntidade::documentoInvalido(false);
    t.cnpjInvalido = TelaEntidade::documentoInvalido(true);
    // No leave check of the phone or fax against the member's own rows.
    t.dupTelefone.clear();
    t.dupFax.clear();
    return p;
}

bool layoutPessoa(const PerfilCadastro &p) { return !p.especieNoCadastro && p.classeNova == QLatin1String("PESSOA FISICA"); }

void segundoLayout(PerfilCadastro &p, const QString &rotuloEspecie) {
    p.especieNoCadastro = false;
    p.especieAParte = true;
    p.cadastrosFixos = {QStringLiteral("RAZAO")};
    p.cadastroNovo = QStringLiteral("RAZAO");
    p.idcRSFixo = 1;
    p.documentos = ModeloDocumento::Empresa;
    p.classes = {QStringLiteral("PESSOA JURIDICA")};
    p.inscricao = PoliticaInscricao::ParDeOpcoes;
    p.indicadorIE = false;
    p.referenciaNoEndereco = true;
    p.contatoPrincipal = false;
    p.textos.rotuloCadastro = QStringLiteral("CADASTRO");
    p.textos.rotuloEspecie = rotuloEspecie;
    p.grade[3] = {QStringLiteral("ESPECIE"), 2000, Alinhamento::Centro,
                  QStringLiteral("(SELECT H.ESPECIE_RS FROM %1 H WHERE H.IDeRS = A.IDeRS)").arg(p.tabelaEspecie)};
    p.grade[4] = {QStringLiteral("TELEFONE"), 1100, Alinhamento::Centro, QStringLiteral("A.TELEFONE")};
}

void listaInformar(PerfilCadastro &p) {
    p.operacoes.informarDemais = true;
    p.operacoes.criteriosForaDaInclusao = true;
    // The list mode shows what consult and repair showed.
    for (BotoesModo &b : p.botoes)
        if (b.modos.contains(QStringLiteral("CONSULTAR")) && !b.modos.contains(QStringLiteral("INFORMAR")))
            b.modos << QStringLiteral("INFORMAR");
}

void semRgNemIndicacao(PerfilCadastro &p) {
    p.criterios.removeIf([](const CriterioPesquisa &c) {
        return c.nome == QStringLiteral("RG") || c.nome == QStringLiteral("INDICAÇÃO");
    });
}

void combosTomamTexto(PerfilCadastro &p) {
    p.campoDiretoDigitavel = true;
    for (const QString &c : {QStringLiteral("CMBCOMPLEMENTO"), QStringLiteral("CMBOPCAO"), QStringLiteral("CMBORDENAR")})
        if (!p.listasDigitaveis.contains(c)) p.listasDigitaveis << c;
}

void documentosSemRegraPropria(PerfilCadastro &p) {
    p.teclasRG = FiltroTexto::Livre;
    for (const char *c : {"TXTRG", "MSKCPF"}) p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
    p.cpfAoSair = false;
    p.ieAoSair = false;
}

void regrasDoModeloCliente(PerfilCadastro &p) {
    documentosSemRegraPropria(p);
    // Its help button opens the client register's help.
    p.ajudaDaTabela = true;
    p.contextoAjuda = QStringLiteral("CADASTRO CLIENTE");
    // The data page shows the last-contact date: a new record shows the
    // session's date there.
    p.ultimoContatoVisivel = true;
    p.textos.dataUltimoContatoNova = true;
    regrasComunsDoModeloCliente(p);
}

void regrasComunsDoModeloCliente(PerfilCadastro &p) {
    // Its popup menu is the client's, with the postal-code item alone.
    p.tituloMenu = QStringLiteral("MENU CLIENTE");
    p.prefixoItensMenu = QStringLiteral("MNU_FRMCACCLI_");
    p.itensMenu = {QStringLiteral("CEP")};
    // Its saves stamp the computer's date, not the session's; the insert
    // stamps no last contact.
    p.datasDoRelogio = true;
    p.textos.dataUltimoContatoNaInclusao = false;
    // The search grid shows a phone saved blank as stored, with its mask;
    // the channel list carries a fifth column, captionless and never filled.
    p.foneVazioComMascara = true;
    p.colunaVaziaComunicacao = true;
    // The IE box has no key rule of its own: every key reaches it and Enter does nothing.
    p.caixas.insert(QStringLiteral("TXTIE"), semRegraPropria());
    // The species comes only from a pick: every typed key is refused.
    p.caixas.insert(QStringLiteral("CMBCADASTRO"), {FiltroTexto::Nenhuma, std::nullopt});
    // Neither the status nor, on an update, the class and the IE indicator are written here.
    p.status.gravado = false;
    p.classeEIndicadorSoNaInclusao = true;
}

void cancelarComo(PerfilCadastro &p, const QString &nome) {
    auto trocar = [&](QStringList &l) {
        for (QString &b : l)
            if (b == p.nomeCancelar) b = nome;
    };
    trocar(p.botoesOcultos);
    for (BotoesModo &b : p.botoes) trocar(b.botoes);
    p.nomeCancelar = nome;
}

TelaJuridica::TelaJuridica(const PerfilCadastro &perfil) : TelaEntidade(perfil) {
    setWindowTitle(perfil.tituloDesenho);
    TXTSITE = kit::caixa(FRACONTATOS_PRINCIPAL, "TXTSITE", {.maximo = 30});
    if (auto *f = qobject_cast<QFormLayout *>(FRACONTATOS_PRINCIPAL->layout())) {
        f->addRow(QStringLiteral("SITE:"), TXTSITE);
        if (!perfil.contatoPrincipal) f->setRowVisible(TXTCONTATOPRINCIPAL, false);
    }
    if (perfil.especieAParte) {
        // The species beside the register kind, in the kind's row.
        auto *par = new QWidget(FRACLIENTE);
        auto *h = new QHBoxLayout(par);
        h->setContentsMargins(0, 0, 0, 0);
        int linha, coluna, linhas, colunas;
        gradeDados->getItemPosition(gradeDados->indexOf(CMBCADASTRO), &linha, &coluna, &linhas, &colunas);
        gradeDados->removeWidget(CMBCADASTRO);
        CMBCADASTRO->setParent(par);
        h->addWidget(CMBCADASTRO);
        auto *rotulo = new QLabel(perfil.textos.rotuloEspecie, par);
        rotulo->setObjectName(QStringLiteral("LBLMESPECIE"));
        h->addWidget(rotulo);
        if (perfil.especieEmLinhaPropria) {
            CMBESPECIE->setMinimumWidth(250);
            // On a row of its own under the kind, captioned as the other rows:
            // the frame stays as narrow as the window the screen loads with.
            h->addStretch(1);
            rotulo->setParent(FRACLIENTE);
            CMBESPECIE->setParent(FRACLIENTE);
            QList<QPair<QLayoutItem *, QRect>> abaixo;
            for (int i = gradeDados->count() - 1; i >= 0; --i) {
                int r, c, rs, cs;
                gradeDados->getItemPosition(i, &r, &c, &rs, &cs);
                if (r > linha) abaixo.append({gradeDados->takeAt(i), QRect(c, r, cs, rs)});
            }
            for (const auto &[item, pos] : abaixo) gradeDados->addItem(item, pos.y() + 1, pos.x(), pos.height(), pos.width());
            gradeDados->addWidget(rotulo, linha + 1, 0);
            gradeDados->addWidget(CMBESPECIE, linha + 1, coluna);
            rotulo->show();
        } else {
            CMBESPECIE->setParent(par);
            // Wide enough for the species' names, and narrow enough that the
            // row keeps the data page within the window's width at load.
            CMBESPECIE->setMinimumWidth(150);
            h->addWidget(CMBESPECIE, 1);
        }
        CMBCADASTRO->show();
        CMBESPECIE->show();
        gradeDados->addWidget(par, linha, coluna);
    }
    adicionarBloco(this);
    if (!perfil.etiquetaNaTela) {
        // A member without a label: the box and its caption leave the data page.
        int linha, coluna, linhas, colunas;
        gradeDados->getItemPosition(gradeDados->indexOf(TXTETIQUETA), &linha, &coluna, &linhas, &colunas);
        if (QLayoutItem *r = gradeDados->itemAtPosition(linha, 0); r && r->widget()) r->widget()->hide();
        TXTETIQUETA->hide();
    }
    // A person is always of the plain kind: no register combo.
    if (layoutPessoa(perfil)) {
        CMBCADASTRO->hide();
        int linha, coluna, linhas, colunas;
        gradeDados->getItemPosition(gradeDados->indexOf(CMBCADASTRO), &linha, &coluna, &linhas, &colunas);
        if (QLayoutItem *r = gradeDados->itemAtPosition(linha, 0); r && r->widget()) r->widget()->hide();
        // Its few rows stay together at the top of the page.
        gradeDados->setRowStretch(gradeDados->rowCount(), 1);
    }
    iniciar();
    // Installed after the shared rules, so these run first.
    // The trade name leads to the CNPJ (the label name has no rule of its own).
    auto enter = [](QWidget *proximo, RegraTecla resto) {
        return [=](int k) {
            if (k == 13) {
                if (proximo->isEnabled()) proximo->setFocus();
                return k;
            }
            return resto(k);
        };
    };
    // The data boxes whose rule a member may set apart (`caixas`).
    auto regraTeclas = [this](QWidget *w, RegraTecla r) { korv::regraTeclas(w, regraDaCaixa(w, std::move(r))); };
    // A person's CPF stands where a company's CNPJ does: Enter goes to the one shown.
    regraTeclas(TXTFANTASIA, [this, enter](int k) {
        return enter(MSKCNPJ->isHidden() && !MSKCPF->isHidden() ? static_cast<QWidget *>(MSKCPF) : MSKCNPJ,
                     semVirgulaEPonto)(k);
    });
    // Enter in the CNPJ goes to the IE box while it takes input; locked at
    // "ISENTO", on to the address page, as Enter in the IE does elsewhere.
    regraTeclas(MSKCNPJ, [this](int k) {
        if (k == 13 && TXTIE->isEnabled() && TXTIE->isVisibleTo(this)) {
            TXTIE->setFocus();
            return k;
        }
        if (k == 13) {
            // The CNPJ is checked as leaving it checks it, before its page
            // goes behind: a refused one keeps the box and its page in front.
            if (this->perfil().cnpjAoSair && MSKCNPJ->Text() != MSKCNPJ->textoVazio() &&
                !servicos::VALIDAR_CNPJ(MSKCNPJ->Text())) {
                rotina("MSKCNPJ_LostFocus", [this] { documentoAoSair(MSKCNPJ, true); });
                return k;
            }
            TABGERAL->setTab(1);
            if (endPrincipal->MSKCEP->isEnabled()) endPrincipal->MSKCEP->setFocus();
            return k;
        }
        return digitosEMaiusculas(k);
    });
    regraTeclas(TXTEMAIL, enter(TXTSITE, semVirgula));
    // Enter in the site stays there; a comma is refused.
    regraTeclas(TXTSITE, [](int k) { return k == 13 ? k : semVirgula(k); });
}

void TelaJuridica::montarRelacionamento() {
    // No status, birthday nor last contact here: the reference point and the
    // dates under the main contact.
    // A person shows the birthday and the last contact.
    const bool pessoa = layoutPessoa(perfil());
    const bool ultimoContato = pessoa || perfil().ultimoContatoVisivel;
    FRAMOSTRA->hide();
    MSKNIVER->setHidden(!pessoa);
    LBLDTULTIMOCONTATO->setHidden(!ultimoContato);
    if (auto *g = qobject_cast<QGridLayout *>(FRAOUTROS->layout())) {
        QList<int> linhas;
        if (!pessoa) linhas << 3;
        if (!ultimoContato) linhas << 5;
        if (perfil().referenciaNoEndereco || !perfil().referenciaVisivel) linhas << 2;
        for (int linha : linhas)
            if (QLayoutItem *i = g->itemAtPosition(linha, 0); i && i->widget()) i->widget()->hide();
    }
    // The reference point as the last row of the address frame.
    if (perfil().referenciaNoEndereco)
        if (auto *g = qobject_cast<QGridLayout *>(endPrincipal->FRA_CAD->layout())) {
            const int linha = g->rowCount();
            auto *rotulo = new QLabel(perfil().textos.rotuloReferencia, endPrincipal->FRA_CAD);
            rotulo->setToolTip(TXTREFERENCIALOCALEND->toolTip());
            g->addWidget(rotulo, linha, 0);
            TXTREFERENCIALOCALEND->setParent(endPrincipal->FRA_CAD);
            g->addWidget(TXTREFERENCIALOCALEND, linha, 1, 1, 2);
            TXTREFERENCIALOCALEND->show();
        }
    if (!perfil().referenciaVisivel) TXTREFERENCIALOCALEND->hide();
    if (perfil().outrosNosDados) {
        // The last row of the data frame; the frame's foot keeps the spare height.
        const int linha = gradeDados->rowCount();
        for (int i = 0; i < linha; ++i) gradeDados->setRowStretch(i, 0);
        FRAOUTROS->setParent(FRACLIENTE);
        gradeDados->addWidget(FRAOUTROS, linha, 0, 1, 4);
        FRAOUTROS->show();
    } else if (auto *v = qobject_cast<QVBoxLayout *>(FRACONTATOS_PRINCIPAL->parentWidget()->layout()))
        v->insertWidget(v->indexOf(FRACONTATOS_PRINCIPAL) + 1, FRAOUTROS);
}

void TelaJuridica::blocoLimpar() {
    if (limpeza().limpa(QStringLiteral("TXTSITE"))) TXTSITE->clear();
}

void TelaJuridica::blocoDoRegistro(const RegistroEntidade &r) { TXTSITE->setText(r.texto(QStringLiteral("SITE"))); }

void TelaJuridica::blocoParaRegistro(RegistroEntidade &r) {
    r.definir(QStringLiteral("SITE"), textoOuNulo(TXTSITE->text()));
    if (!perfil().colunasNaoGuardadas.contains(perfil().colunaReferencia))
        r.definir(perfil().colunaReferencia, textoOuNulo(TXTREFERENCIALOCALEND->text()));
}

}  // namespace korv
